#pragma once

#include <array>
#include <string>

namespace tv {

// Every field of the game's shared state with its default: the one list of them. GameConstants reaches each
// through a name of its own, and a fresh copy of this record is what a reset restores.
struct GameConstantValues {
    using Table = std::array<int, 10>;

    // The store's web pages; the host and the maker's developer id are settings of the build.
    static std::string DetailsPage(const std::string& packageId);
    static std::string DeveloperPage();

    // --- Current selections, counters and hand-over flags of the screens and the driving scene.

    // The current mission or level, counted from 1.
    int activeLevel = 1;
    // Reward kind 1..4 of the driving scene's rewarded advert.
    int activeReward = 1;
    // Game mode, 1 or 2; coins are paid in mode 1 only.
    int activeMode = 1;
    // Track of the level page, and the reward kind of the store's rewarded advert.
    int activeTrack = 1;
    // Reward kind of the garage's rewarded advert.
    int activeTournament = 1;
    // The chosen car, 1..10.
    int activeCar = 1;
    // The car beside which the on-foot player stands: the candidate for getting in.
    int activeCarTEMP = 1;
    int activeControlType = 1;
    int activeQuality = 2;
    int activeMap = 1;
    // The menu screen shown last: 1 main menu, 2 garage or level list, 3 mode screen.
    int activeScene = 1;
    // Nitro charges left.
    int nosCount = 3;
    // Which of the scene-change screen's two backgrounds shows next.
    int loadingScreenNo = 1;
    // Day counter of the daily-reward panel.
    int days = 0;
    int Score = 1;
    Table targetScore = {1000, 2000, 4000, 4000, 5000, 5000, 6000, 6000, 7000, 8000};
    Table rewardCoins = {2500, 2500, 3000, 3000, 3000, 5000, 5000, 5000, 5000, 10000};
    Table rewardCoinsExtreme = {5000, 5000, 5000, 5000, 5000, 10000, 10000, 10000, 10000, 10000};
    // Completions since the rate prompt was last due; it opens on every second one.
    int rateUsCount = 0;
    int elimintionOnLap = 0;
    int toggleAdCheck = 1;
    int hitCount = 0;
    int privacyCount = 0;
    float nostimer = 0.2f;
    float musicSliderValue = 1.0f;

    // --- Preference key names: each holds its own name as the key.

    std::string controlsSettings = "controlsSettings";
    std::string MusicSettings = "MusicSettings";
    std::string SfxSettings = "SfxSettings";
    std::string qualtitysSettings = "qualtitysSettings";
    std::string unlockedLevels = "unlockedLevels";
    std::string unlockedLevels1 = "unlockedLevels1";
    std::string privacy = "privacy";
    std::string profileSet = "profileSet";
    std::string rateUs = "rateUs";
    std::string car1 = "car1";
    std::string car2 = "car2";
    std::string car3 = "car3";
    std::string car4 = "car4";
    std::string car5 = "car5";
    std::string car6 = "car6";
    std::string car7 = "car7";
    std::string car8 = "car8";
    std::string car9 = "car9";
    std::string car10 = "car10";
    std::string tuktuk1Counter = "tuktuk1Counter";
    std::string tuktuk2Counter = "tuktuk2Counter";
    std::string tuktuk3Counter = "tuktuk3Counter";
    std::string tuktuk4Counter = "tuktuk4Counter";
    std::string tuktuk5Counter = "tuktuk5Counter";
    std::string tuktuk6Counter = "tuktuk6Counter";

    // Flags and key names without a comment are kept so the record is complete; no screen gives them meaning.
    bool unlockCar1 = false;
    bool unlockCar2 = false;
    bool unlockCar3 = false;
    bool shootCannon = false;
    bool restoreShoot = false;
    bool oneTimeCheckReward = false;

    // --- More preference key names.

    std::string cutSceneStart = "cutSceneStart";
    std::string currency = "currency";
    std::string playerName = "playerName";
    std::string playerChecked = "playerChecked";
    std::string savedTime = "savedTime";
    std::string isDailyRewardGiven = "isDailyRewardGiven";
    std::string lastDailyReward = "lastDailyReward";
    std::string playerImage1 = "playerImage1";
    std::string playerImage2 = "playerImage2";
    std::string playerImage3 = "playerImage3";
    std::string playerImage4 = "playerImage4";
    std::string playerImage5 = "playerImage5";
    std::string playerImage6 = "playerImage6";
    std::string startCheck = "startCheck";

    // --- The store package id and the store pages built from it.

    std::string packageName = "com.qbr.tarmacvane.car.racing.games";
    // The same id, held a second time for marketingLink.
    std::string marketingPackageName = "com.qbr.tarmacvane.car.racing.games";
    // The maker's developer page (more-games button).
    std::string moreAppsLink = DeveloperPage();
    // This game's store page (rate buttons).
    std::string rateUsLink = DetailsPage(packageName);
    std::string marketingLink = DetailsPage(marketingPackageName);

    // --- Flags of the driving scene and the screens.

    // A mission was completed and its panel not yet left.
    bool isLevelComplete = false;
    // The mission countdown ran out.
    bool isLevelFail = false;
    int enemyDeadCount = 0;
    int bulletCount = 0;
    bool isDead = false;
    // The privacy notice was accepted or closed; the main menu's back key waits for it.
    bool policyPanelOn = false;
    // The player is driving a car.
    bool speedMeterCheck = false;
    bool firstObjectiveCleared = false;
    bool secondObjectiveCleared = false;
    bool thirdObjectiveCleared = false;
    // The driving scene is the current game scene.
    bool isGP = false;
    // The daily-reward panel's open state.
    bool dailyrewardOpened = true;
    // The driving scene is paused.
    bool pauseCheck = false;
    bool buttonClicked = false;
    // A scene change has started.
    bool sceneChanged = false;
    // The ad facade's init has shown the banners in this process.
    bool firstTimeCheck = false;
    // A nitro boost is running.
    bool nosPressed = false;
    // A boost started and the chase camera has not yet eased back to its normal view.
    bool nosState = false;
    bool timeCompleteCheck = false;
    bool garageBool = false;
    std::string lastCarSelected = "lastCarSelected";

    bool operator==(const GameConstantValues&) const = default;
};

// The state the whole game shares within one run: current selections, hand-over flags and counters, the
// names of the preference keys, and the store links. Static fields only, read and written directly by every
// subsystem on the main thread; none of them is persisted (what must survive goes to the preference store
// under the key names held here).
//
// The fields start at their defaults (GameConstantValues) before first use. The store links are built from
// the build's store settings, once, after the package ids: changing packageName later leaves them as they
// are.
class GameConstants {
public:
    using Table = GameConstantValues::Table;

    GameConstants() = delete;

    static inline GameConstantValues values;

    static inline int& activeLevel = values.activeLevel;
    static inline int& activeReward = values.activeReward;
    static inline int& activeMode = values.activeMode;
    static inline int& activeTrack = values.activeTrack;
    static inline int& activeTournament = values.activeTournament;
    static inline int& activeCar = values.activeCar;
    static inline int& activeCarTEMP = values.activeCarTEMP;
    static inline int& activeControlType = values.activeControlType;
    static inline int& activeQuality = values.activeQuality;
    static inline int& activeMap = values.activeMap;
    static inline int& activeScene = values.activeScene;
    static inline int& nosCount = values.nosCount;
    static inline int& loadingScreenNo = values.loadingScreenNo;
    static inline int& days = values.days;
    static inline int& Score = values.Score;
    static inline Table& targetScore = values.targetScore;
    static inline Table& rewardCoins = values.rewardCoins;
    static inline Table& rewardCoinsExtreme = values.rewardCoinsExtreme;
    static inline int& rateUsCount = values.rateUsCount;
    static inline int& elimintionOnLap = values.elimintionOnLap;
    static inline int& toggleAdCheck = values.toggleAdCheck;
    static inline int& hitCount = values.hitCount;
    static inline int& privacyCount = values.privacyCount;
    static inline float& nostimer = values.nostimer;
    static inline float& musicSliderValue = values.musicSliderValue;
    static inline std::string& controlsSettings = values.controlsSettings;
    static inline std::string& MusicSettings = values.MusicSettings;
    static inline std::string& SfxSettings = values.SfxSettings;
    static inline std::string& qualtitysSettings = values.qualtitysSettings;
    static inline std::string& unlockedLevels = values.unlockedLevels;
    static inline std::string& unlockedLevels1 = values.unlockedLevels1;
    static inline std::string& privacy = values.privacy;
    static inline std::string& profileSet = values.profileSet;
    static inline std::string& rateUs = values.rateUs;
    static inline std::string& car1 = values.car1;
    static inline std::string& car2 = values.car2;
    static inline std::string& car3 = values.car3;
    static inline std::string& car4 = values.car4;
    static inline std::string& car5 = values.car5;
    static inline std::string& car6 = values.car6;
    static inline std::string& car7 = values.car7;
    static inline std::string& car8 = values.car8;
    static inline std::string& car9 = values.car9;
    static inline std::string& car10 = values.car10;
    static inline std::string& tuktuk1Counter = values.tuktuk1Counter;
    static inline std::string& tuktuk2Counter = values.tuktuk2Counter;
    static inline std::string& tuktuk3Counter = values.tuktuk3Counter;
    static inline std::string& tuktuk4Counter = values.tuktuk4Counter;
    static inline std::string& tuktuk5Counter = values.tuktuk5Counter;
    static inline std::string& tuktuk6Counter = values.tuktuk6Counter;
    static inline bool& unlockCar1 = values.unlockCar1;
    static inline bool& unlockCar2 = values.unlockCar2;
    static inline bool& unlockCar3 = values.unlockCar3;
    static inline bool& shootCannon = values.shootCannon;
    static inline bool& restoreShoot = values.restoreShoot;
    static inline bool& oneTimeCheckReward = values.oneTimeCheckReward;
    static inline std::string& cutSceneStart = values.cutSceneStart;
    static inline std::string& currency = values.currency;
    static inline std::string& playerName = values.playerName;
    static inline std::string& playerChecked = values.playerChecked;
    static inline std::string& savedTime = values.savedTime;
    static inline std::string& isDailyRewardGiven = values.isDailyRewardGiven;
    static inline std::string& lastDailyReward = values.lastDailyReward;
    static inline std::string& playerImage1 = values.playerImage1;
    static inline std::string& playerImage2 = values.playerImage2;
    static inline std::string& playerImage3 = values.playerImage3;
    static inline std::string& playerImage4 = values.playerImage4;
    static inline std::string& playerImage5 = values.playerImage5;
    static inline std::string& playerImage6 = values.playerImage6;
    static inline std::string& startCheck = values.startCheck;
    static inline std::string& packageName = values.packageName;
    static inline std::string& marketingPackageName = values.marketingPackageName;
    static inline std::string& moreAppsLink = values.moreAppsLink;
    static inline std::string& rateUsLink = values.rateUsLink;
    static inline std::string& marketingLink = values.marketingLink;
    static inline bool& isLevelComplete = values.isLevelComplete;
    static inline bool& isLevelFail = values.isLevelFail;
    static inline int& enemyDeadCount = values.enemyDeadCount;
    static inline int& bulletCount = values.bulletCount;
    static inline bool& isDead = values.isDead;
    static inline bool& policyPanelOn = values.policyPanelOn;
    static inline bool& speedMeterCheck = values.speedMeterCheck;
    static inline bool& firstObjectiveCleared = values.firstObjectiveCleared;
    static inline bool& secondObjectiveCleared = values.secondObjectiveCleared;
    static inline bool& thirdObjectiveCleared = values.thirdObjectiveCleared;
    static inline bool& isGP = values.isGP;
    static inline bool& dailyrewardOpened = values.dailyrewardOpened;
    static inline bool& pauseCheck = values.pauseCheck;
    static inline bool& buttonClicked = values.buttonClicked;
    static inline bool& sceneChanged = values.sceneChanged;
    static inline bool& firstTimeCheck = values.firstTimeCheck;
    static inline bool& nosPressed = values.nosPressed;
    static inline bool& nosState = values.nosState;
    static inline bool& timeCompleteCheck = values.timeCompleteCheck;
    static inline bool& garageBool = values.garageBool;
    static inline std::string& lastCarSelected = values.lastCarSelected;

    // Puts every field back to its default, the links included, so tests start from a fresh process's state.
    static void ResetForTests() { values = GameConstantValues{}; }
};

} // namespace tv
