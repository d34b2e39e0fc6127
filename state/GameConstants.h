#pragma once

#include <array>
#include <string>

namespace tv {

// The state the whole game shares within one run: current selections, hand-over flags and counters, the
// names of the preference keys, and the store links. Static fields only, read and written directly by every
// subsystem on the main thread; none of them is persisted (what must survive goes to the preference store
// under the key names held here).
//
// The fields start at their defaults before first use. The store links are built in GameConstants.cpp from
// the build's store settings, once, after the package ids: changing packageName later leaves them as they
// are.
class GameConstants {
public:
    using Table = std::array<int, 10>;

    GameConstants() = delete;

    // --- Current selections, counters and hand-over flags of the screens and the driving scene.

    // The current mission or level, counted from 1.
    static inline int activeLevel = 1;
    // Reward kind 1..4 of the driving scene's rewarded advert.
    static inline int activeReward = 1;
    // Game mode, 1 or 2; coins are paid in mode 1 only.
    static inline int activeMode = 1;
    // Track of the level page, and the reward kind of the store's rewarded advert.
    static inline int activeTrack = 1;
    // Reward kind of the garage's rewarded advert.
    static inline int activeTournament = 1;
    // The chosen car, 1..10.
    static inline int activeCar = 1;
    // The car beside which the on-foot player stands: the candidate for getting in.
    static inline int activeCarTEMP = 1;
    static inline int activeControlType = 1;
    static inline int activeQuality = 2;
    static inline int activeMap = 1;
    // The menu screen shown last: 1 main menu, 2 garage or level list, 3 mode screen.
    static inline int activeScene = 1;
    // Nitro charges left.
    static inline int nosCount = 3;
    // Which of the scene-change screen's two backgrounds shows next.
    static inline int loadingScreenNo = 1;
    // Day counter of the daily-reward panel.
    static inline int days = 0;
    static inline int Score = 1;
    static inline Table targetScore = {1000, 2000, 4000, 4000, 5000, 5000, 6000, 6000, 7000, 8000};
    static inline Table rewardCoins = {2500, 2500, 3000, 3000, 3000, 5000, 5000, 5000, 5000, 10000};
    static inline Table rewardCoinsExtreme = {5000,  5000,  5000,  5000,  5000,
                                              10000, 10000, 10000, 10000, 10000};
    // Completions since the rate prompt was last due; it opens on every second one.
    static inline int rateUsCount = 0;
    static inline int elimintionOnLap = 0;
    static inline int toggleAdCheck = 1;
    static inline int hitCount = 0;
    static inline int privacyCount = 0;
    static inline float nostimer = 0.2f;
    static inline float musicSliderValue = 1.0f;

    // --- Preference key names: each holds its own name as the key.

    static inline std::string controlsSettings = "controlsSettings";
    static inline std::string MusicSettings = "MusicSettings";
    static inline std::string SfxSettings = "SfxSettings";
    static inline std::string qualtitysSettings = "qualtitysSettings";
    static inline std::string unlockedLevels = "unlockedLevels";
    static inline std::string unlockedLevels1 = "unlockedLevels1";
    static inline std::string privacy = "privacy";
    static inline std::string profileSet = "profileSet";
    static inline std::string rateUs = "rateUs";
    static inline std::string car1 = "car1";
    static inline std::string car2 = "car2";
    static inline std::string car3 = "car3";
    static inline std::string car4 = "car4";
    static inline std::string car5 = "car5";
    static inline std::string car6 = "car6";
    static inline std::string car7 = "car7";
    static inline std::string car8 = "car8";
    static inline std::string car9 = "car9";
    static inline std::string car10 = "car10";
    static inline std::string tuktuk1Counter = "tuktuk1Counter";
    static inline std::string tuktuk2Counter = "tuktuk2Counter";
    static inline std::string tuktuk3Counter = "tuktuk3Counter";
    static inline std::string tuktuk4Counter = "tuktuk4Counter";
    static inline std::string tuktuk5Counter = "tuktuk5Counter";
    static inline std::string tuktuk6Counter = "tuktuk6Counter";

    // Flags and key names without a comment are kept so the record is complete; no screen gives them meaning.
    static inline bool unlockCar1 = false;
    static inline bool unlockCar2 = false;
    static inline bool unlockCar3 = false;
    static inline bool shootCannon = false;
    static inline bool restoreShoot = false;
    static inline bool oneTimeCheckReward = false;

    // --- More preference key names.

    static inline std::string cutSceneStart = "cutSceneStart";
    static inline std::string currency = "currency";
    static inline std::string playerName = "playerName";
    static inline std::string playerChecked = "playerChecked";
    static inline std::string savedTime = "savedTime";
    static inline std::string isDailyRewardGiven = "isDailyRewardGiven";
    static inline std::string lastDailyReward = "lastDailyReward";
    static inline std::string playerImage1 = "playerImage1";
    static inline std::string playerImage2 = "playerImage2";
    static inline std::string playerImage3 = "playerImage3";
    static inline std::string playerImage4 = "playerImage4";
    static inline std::string playerImage5 = "playerImage5";
    static inline std::string playerImage6 = "playerImage6";
    static inline std::string startCheck = "startCheck";

    // --- The store package id and the store pages built from it.

    static inline std::string packageName = "com.qbr.tarmacvane.car.racing.games";
    // The same id, held a second time for marketingLink.
    static inline std::string marketingPackageName = "com.qbr.tarmacvane.car.racing.games";
    // The maker's developer page (more-games button).
    static std::string moreAppsLink;
    // This game's store page (rate buttons).
    static std::string rateUsLink;
    static std::string marketingLink;

    // --- Flags of the driving scene and the screens.

    // A mission was completed and its panel not yet left.
    static inline bool isLevelComplete = false;
    // The mission countdown ran out.
    static inline bool isLevelFail = false;
    static inline int enemyDeadCount = 0;
    static inline int bulletCount = 0;
    static inline bool isDead = false;
    // The privacy notice was accepted or closed; the main menu's back key waits for it.
    static inline bool policyPanelOn = false;
    // The player is driving a car.
    static inline bool speedMeterCheck = false;
    static inline bool firstObjectiveCleared = false;
    static inline bool secondObjectiveCleared = false;
    static inline bool thirdObjectiveCleared = false;
    // The driving scene is the current game scene.
    static inline bool isGP = false;
    // The daily-reward panel's open state.
    static inline bool dailyrewardOpened = true;
    // The driving scene is paused.
    static inline bool pauseCheck = false;
    static inline bool buttonClicked = false;
    // A scene change has started.
    static inline bool sceneChanged = false;
    // The ad facade's init has shown the banners in this process.
    static inline bool firstTimeCheck = false;
    // A nitro boost is running.
    static inline bool nosPressed = false;
    // A boost started and the chase camera has not yet eased back to its normal view.
    static inline bool nosState = false;
    static inline bool timeCompleteCheck = false;
    static inline bool garageBool = false;
    static inline std::string lastCarSelected = "lastCarSelected";

    // Puts every field back to its default, the links included, so tests start from a fresh process's state.
    static void ResetForTests();
};

} // namespace tv
