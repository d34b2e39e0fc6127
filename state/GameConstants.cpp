#include "state/GameConstants.h"

namespace tv {
namespace {

// The store's web pages; the host and the maker's developer id are settings of the build.
std::string DetailsPage(const std::string& packageId) {
    return std::string("https://") + TV_STORE_HOST + "/store/apps/details?id=" + packageId;
}

std::string DeveloperPage() {
    return std::string("https://") + TV_STORE_HOST + "/store/apps/developer?id=" + TV_DEVELOPER_ID;
}

} // namespace

// Defined after the package ids (which the header defines), so they are built from the ids' defaults.
std::string GameConstants::moreAppsLink = DeveloperPage();
std::string GameConstants::rateUsLink = DetailsPage(packageName);
std::string GameConstants::marketingLink = DetailsPage(marketingPackageName);

void GameConstants::ResetForTests() {
    activeLevel = 1;
    activeReward = 1;
    activeMode = 1;
    activeTrack = 1;
    activeTournament = 1;
    activeCar = 1;
    activeCarTEMP = 1;
    activeControlType = 1;
    activeQuality = 2;
    activeMap = 1;
    activeScene = 1;
    nosCount = 3;
    loadingScreenNo = 1;
    days = 0;
    Score = 1;
    targetScore = {1000, 2000, 4000, 4000, 5000, 5000, 6000, 6000, 7000, 8000};
    rewardCoins = {2500, 2500, 3000, 3000, 3000, 5000, 5000, 5000, 5000, 10000};
    rewardCoinsExtreme = {5000, 5000, 5000, 5000, 5000, 10000, 10000, 10000, 10000, 10000};
    rateUsCount = 0;
    elimintionOnLap = 0;
    toggleAdCheck = 1;
    hitCount = 0;
    privacyCount = 0;
    nostimer = 0.2f;
    musicSliderValue = 1.0f;
    controlsSettings = "controlsSettings";
    MusicSettings = "MusicSettings";
    SfxSettings = "SfxSettings";
    qualtitysSettings = "qualtitysSettings";
    unlockedLevels = "unlockedLevels";
    unlockedLevels1 = "unlockedLevels1";
    privacy = "privacy";
    profileSet = "profileSet";
    rateUs = "rateUs";
    car1 = "car1";
    car2 = "car2";
    car3 = "car3";
    car4 = "car4";
    car5 = "car5";
    car6 = "car6";
    car7 = "car7";
    car8 = "car8";
    car9 = "car9";
    car10 = "car10";
    tuktuk1Counter = "tuktuk1Counter";
    tuktuk2Counter = "tuktuk2Counter";
    tuktuk3Counter = "tuktuk3Counter";
    tuktuk4Counter = "tuktuk4Counter";
    tuktuk5Counter = "tuktuk5Counter";
    tuktuk6Counter = "tuktuk6Counter";
    unlockCar1 = false;
    unlockCar2 = false;
    unlockCar3 = false;
    shootCannon = false;
    restoreShoot = false;
    oneTimeCheckReward = false;
    cutSceneStart = "cutSceneStart";
    currency = "currency";
    playerName = "playerName";
    playerChecked = "playerChecked";
    savedTime = "savedTime";
    isDailyRewardGiven = "isDailyRewardGiven";
    lastDailyReward = "lastDailyReward";
    playerImage1 = "playerImage1";
    playerImage2 = "playerImage2";
    playerImage3 = "playerImage3";
    playerImage4 = "playerImage4";
    playerImage5 = "playerImage5";
    playerImage6 = "playerImage6";
    startCheck = "startCheck";
    packageName = "com.qbr.tarmacvane.car.racing.games";
    marketingPackageName = "com.qbr.tarmacvane.car.racing.games";
    moreAppsLink = DeveloperPage();
    rateUsLink = DetailsPage(packageName);
    marketingLink = DetailsPage(marketingPackageName);
    isLevelComplete = false;
    isLevelFail = false;
    enemyDeadCount = 0;
    bulletCount = 0;
    isDead = false;
    policyPanelOn = false;
    speedMeterCheck = false;
    firstObjectiveCleared = false;
    secondObjectiveCleared = false;
    thirdObjectiveCleared = false;
    isGP = false;
    dailyrewardOpened = true;
    pauseCheck = false;
    buttonClicked = false;
    sceneChanged = false;
    firstTimeCheck = false;
    nosPressed = false;
    nosState = false;
    timeCompleteCheck = false;
    garageBool = false;
    lastCarSelected = "lastCarSelected";
}

} // namespace tv
