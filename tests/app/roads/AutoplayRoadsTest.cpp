/*
 * Plays whole autoplay roads by name and judges them by what they leave: lines in a given order on
 * the timeline, and values in the preference store. play() resets the shared state, prepares the
 * store, picks the runner for the road and expects status 0, then returns the timeline for
 * expectInOrder() to walk. stored() reopens the database on disk, so it has to come after play()
 * and before TearDown deletes the directory.
 */
#include "ads/manager/AdsManager.h"
#include "app/roads/AutoplayRun.h"
#include "app/roads/RaceAutoplayRun.h"

#include "platform/packages/car/CarSettings.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tv::app {
namespace {

// A road of the game on a fresh data directory: it succeeds, and what it visits shows on the timeline and
// in the store it leaves.
class AutoplayRoad : public ::testing::Test {
protected:
    // Member initialisers run while gtest already has a current test, so current_test_info() isn't
    // null here. The test's name and the process id together give each test a directory of its
    // own, even when several processes run at once.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tv-road-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));

    void TearDown() override {
        std::filesystem::remove_all(dir);
        reset();
    }
    // This state belongs to the process, not to the fixture object, so it outlives a test. It is
    // cleared before each run and again at the end of the test, for whatever runs next.
    static void reset() {
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        packages::DailyRewards::instance.reset();
        packages::CarSettings::ResetForTests();
    }

    // Plays the road on a fresh store, or on one that already holds `coins`.
    std::string play(const std::string& road, int coins = -1) {
        reset();
        std::filesystem::remove_all(dir);
        // Negative means no store at all, so the run starts from a missing directory. Zero is
        // different: it still writes a store, with a currency of 0.
        if (coins >= 0) {
            std::filesystem::create_directories(dir);
            // This handle is local to the block, so it is gone before the run below starts on the
            // same file.
            auto opened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
            EXPECT_TRUE(opened.store) << opened.error;
            opened.store->SetInt("currency", coins);
            EXPECT_TRUE(opened.store->Save());
        }
        RunOptions options;
        // With a fixed seed the run repeats itself, so the expected lines don't depend on chance.
        options.seed = 2;
        options.seconds = 2400.0;
        options.dataDir = dir.string();
        options.road = road;
        std::ostringstream out;
        std::ostringstream err;
        // True only when the name begins with "kit": "kit" and "kit-level2" go to RaceAutoplayRun,
        // "menus" and "driving" to AutoplayRun.
        const bool kit = road.rfind("kit", 0) == 0;
        const int status =
            kit ? RaceAutoplayRun(options, out, err).Run() : AutoplayRun(options, out, err).Run();
        // This can't be an ASSERT, which needs a function returning void. After a failure the
        // timeline is still returned, and the caller's own checks go on.
        EXPECT_EQ(status, 0) << out.str() << err.str();
        return out.str();
    }
    // Returns -1 both for a key the store lacks and for a store that won't open; only the second
    // also fails the test.
    int stored(const std::string& key) {
        auto opened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
        EXPECT_TRUE(opened.store) << opened.error;
        return opened.store ? opened.store->GetInt(key, -1) : -1;
    }
    // Each search starts where the last match began, so other lines may lie between two entries.
    // It doesn't step past that match: the same text twice in a row would be satisfied by one
    // line. A repeated entry therefore needs a different one in between, as "scene
    // TrackSelection" stands between two "scene  MainMenu" entries. The ASSERT leaves only this
    // function, and the test carries on after it.
    static void expectInOrder(const std::string& timeline, const std::vector<std::string>& lines) {
        std::size_t at = 0;
        for (const std::string& line : lines) {
            const std::size_t found = timeline.find(line, at);
            ASSERT_NE(found, std::string::npos) << "\"" << line << "\" not after where the last one was\n"
                                                << timeline;
            at = found;
        }
    }
};

TEST_F(AutoplayRoad, MenusVisitsTheMainMenusOffersDialogsAndScreensAndLeavesThroughTheExitDialog) {
    const std::string timeline = play("menus");
    expectInOrder(
        timeline,
        {"the daily-rewards prize doubled with a rewarded video", "the menu's rewarded video paid 1500 coins",
         "store offer 2 counted a view: Get It Now 1 / 2", "store offer 6 counted a view: Get It Now 1 / 8",
         "MainMenu_ExitBTN_Clicked", "RateUs_Star4_Clicked", "MainMenu_ExitNoBTN_Clicked",
         "app-open sim-app-open-sample opened", "scene  VehicleSelection", "the chooser shows ChooserCar2",
         "scene  LevelSelection", "scene  MainMenu", "scene  TrackSelection",
         "the level page: track 1, mode 2", "level 2 is locked: its notice came up", "scene  MainMenu",
         "MainMenu_ExitYesBTN_Clicked", "autoplay finished"});
    // The timeline check above names only offers 2 and 6; the five counters in the store cover the
    // ones between as well.
    for (const char* counter :
         {"tuktuk2Counter", "tuktuk3Counter", "tuktuk4Counter", "tuktuk5Counter", "tuktuk6Counter"}) {
        EXPECT_EQ(stored(counter), 1) << counter;
    }
    // 100 for the day, 100 more for its video, 1500 for the menu's video.
    EXPECT_EQ(stored("currency"), 1700);
}

TEST_F(AutoplayRoad,
       DrivingPressesTheNitroRaceModeSpareCarCarChangerRatePromptAndEveryWayOnFromTheFailPanel) {
    // The mission has to fail three times, because each failure is left by a different way:
    // restart, the video that skips the level, and the main menu.
    const std::string timeline = play("driving");
    expectInOrder(timeline, {"GamePlay_RaceModeBTN_Clicked",
                             "nitro: 0 charges left",
                             "GamePlay_RewardedVideo_Nos_Reward",
                             "the video refilled the nitro: 3 charges",
                             "in the spare car through its enter button",
                             "GamePlay_RewardedVideo_CarEnterORCarExit",
                             "back in the car",
                             "the car changer swapped the driver into PlayerCar2",
                             "GamePlay_RewardedVideo_2x_Reward",
                             "GamePlay_RateUsBTN_Clicked",
                             "mission failed",
                             "GamePlay_ToRestart_Clicked",
                             "scene  GamePlay",
                             "mission failed",
                             "GamePlay_RewardedVideo_skip_level",
                             "scene  LevelSelection",
                             "scene  GamePlay",
                             "mission failed",
                             "GamePlay_ToMainMenu_Clicked",
                             "scene  MainMenu",
                             "autoplay finished"});
    EXPECT_EQ(stored("rateUs"), 1);
}

// With the coins for car 2 the garage buys it and the player drives it; the car changer, which always hands
// over the level's second car, then hands the same car back, and the road goes on.
TEST_F(AutoplayRoad, DrivingInTheSecondCarTheCarChangerHandsItBack) {
    // 6000 coins cover the 5000 that car 2 costs, so the purchase comes before the driving. The
    // changer then prints its "handed back" line instead of the "swapped" one the previous test
    // expects.
    const std::string timeline = play("driving", 6000);
    expectInOrder(timeline, {"car 2 unlocked for 5000 coins", "drive car 2",
                             "the car changer handed back PlayerCar2, the car already driven",
                             "mission failed", "autoplay finished"});
}

TEST_F(AutoplayRoad, KitSetsItsSettingsBuysAndPaintsAVehicleThenErasesTheStore) {
    const std::string timeline = play("kit");
    expectInOrder(timeline,
                  {"scene  KitMenu", "kit settings: control mode Accel",
                   "kit settings: control mode Buttons, vibration off, sound off, music off, "
                   "sensitivity 1.55, quality 2",
                   "showroom: Vane Sprint (COST: 150000)",
                   "showroom: Tarmac R bought; 939999 menu coins left", "showroom: Tarmac R painted",
                   "showroom: random colours", "scene  StartUp", "scene  MainMenu",
                   "the store holds no vehicle bought", "kit autoplay finished"});
    // Here -1 is the wanted answer: the keys are gone from the store, not merely set back to zero.
    EXPECT_EQ(stored("BoughtVehicle1"), -1);
    EXPECT_EQ(stored("GameScore"), -1);
}

TEST_F(AutoplayRoad, KitLevel2RacesTheSecondLevelToTheFinish) {
    const std::string timeline = play("kit-level2");
    // The finish line is expected before the player's second lap, so the run has to drive on after
    // the finishing order is out.
    expectInOrder(timeline, {"click  Level2", "click  StartButton", "scene  KitRace2 (build index 2)",
                             "count  START", "finish 1. ", "PlayerCar lap 2 in ", "kit autoplay finished"});
}

} // namespace
} // namespace tv::app
