/*
 * Plays the main autoplay road from start to end and judges it by its exit status, its timeline
 * and the preference store it leaves. play() clears the process-wide state before each run, so a
 * run builds on an earlier one through the data directory, which it keeps only when asked. That
 * lets one test compare two fresh runs of a seed while others let coins and mission results pile
 * up over several runs. Two tests cut a run short, one with a small time limit and one with a
 * signal raised while the timeline is being written.
 */
#include "ads/manager/AdsManager.h"
#include "app/roads/AutoplayRun.h"

#include "support/CueStream.h"

#include "platform/packages/car/CarSettings.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tv::app {
namespace {

// The whole autoplay road on a fresh data directory: what it stores, and that a seed gives the same run.
class Autoplay : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tv-autoplay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));

    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        packages::CarSettings::ResetForTests();
    }

    struct Outcome {
        int status;
        // Holds the timeline followed by the error text, ready for failure messages. When the
        // caller passes its own buffer, only the error text is here and the timeline has to be
        // read from that buffer.
        std::string timeline;
    };
    // A run on a fresh data directory, or with keepStore on the one the last run left.
    Outcome play(std::uint64_t seed, double seconds = 2400.0, std::streambuf* timeline = nullptr,
                 bool keepStore = false) {
        // Done on every call and not just between tests, since several tests call play() more than
        // once and each call has to act like a new start of the program.
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        packages::DailyRewards::instance.reset();
        packages::CarSettings::ResetForTests();
        if (!keepStore) {
            std::filesystem::remove_all(dir);
        }
        RunOptions options;
        options.seed = seed;
        options.seconds = seconds;
        options.dataDir = dir.string();
        std::ostringstream collected;
        // The stream only borrows its buffer, either the caller's or the one inside collected, so
        // both must outlive the run.
        std::ostream out(timeline != nullptr ? timeline : collected.rdbuf());
        std::ostringstream err;
        const int status = AutoplayRun(options, out, err).Run();
        lastErr = err.str();
        return {status, (timeline != nullptr ? "" : collected.str()) + err.str()};
    }
    // The error text of the latest run alone, for checks that mustn't be met by a line of the
    // timeline. Each play() overwrites it.
    std::string lastErr;
};

TEST_F(Autoplay, CompletesACheckpointAndAParkingMissionFailsOneAndStoresTheResults) {
    const Outcome run = play(1);
    ASSERT_EQ(run.status, 0) << run.timeline;
    EXPECT_NE(run.timeline.find("a drift paid out"), std::string::npos);
    EXPECT_NE(run.timeline.find("mission failed"), std::string::npos);

    auto opened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_GT(opened.store->GetInt("currency", 0), 600);
    bool checkpoints = false;
    bool parking = false;
    // Which missions get completed is left open; one of each kind is enough. The key Mission_N and
    // entry N of kCheckpoints describe the same mission, and an entry of 0 marks it as parking. So
    // a stored 1 at position 4 sets parking if entry 4 is 0, and checkpoints otherwise.
    for (int position = 0; position < 10; ++position) {
        if (opened.store->GetInt("Mission_" + std::to_string(position), 0) == 1) {
            (scenes::GamePlayLayout::kCheckpoints[static_cast<std::size_t>(position)] == 0 ? parking
                                                                                           : checkpoints) =
                true;
        }
    }
    EXPECT_TRUE(checkpoints);
    EXPECT_TRUE(parking);
}

// The scene lines of a timeline, in order.
std::vector<std::string> Scenes(const std::string& timeline) {
    std::vector<std::string> scenes;
    std::istringstream lines(timeline);
    for (std::string line; std::getline(lines, line);) {
        // The marker " scene  " is 8 characters long, so the name starts at at + 8 and runs to the
        // next space: " scene  KitRace1 (build index 1)" would give "KitRace1". When the name ends
        // the line, find returns npos, the count becomes huge, and substr cuts it off at the end
        // of the line.
        if (const auto at = line.find(" scene  "); at != std::string::npos) {
            scenes.push_back(line.substr(at + 8, line.find(' ', at + 8) - at - 8));
        }
    }
    return scenes;
}

TEST_F(Autoplay, PlaysTheMenusIntoTheDrivingSceneAndComesBackThroughTheMissionFailedPanel) {
    // Compared as a whole, so one extra, missing or swapped scene fails the test, the loading
    // screens between the others included.
    const std::vector<std::string> road = {
        "StartUp",         "MainMenu",          "FakeLoadingScreen", "ModeSelection",     "FakeLoadingScreen",
        "GarageSelection", "FakeLoadingScreen", "GamePlay",          "FakeLoadingScreen", "MainMenu"};
    const Outcome first = play(3);
    ASSERT_EQ(first.status, 0) << first.timeline;
    EXPECT_EQ(Scenes(first.timeline), road) << first.timeline;
    for (const char* step : {"privacy notice read and accepted", "the daily-rewards prize claimed",
                             "the store paid for a rewarded video", "graphics quality set to 2",
                             "MainMenu_PlayBTN_Clicked", "ModeSelection_ToGarageSelection_Clicked",
                             "GarageSelection_ToGamePlayBTN_Clicked", "GamePlay_ToMainMenu_Clicked"}) {
        EXPECT_NE(first.timeline.find(step), std::string::npos) << step;
    }
    // The mode screen's request is served by the scene-change screen on the way to the garage.
    const auto mode = first.timeline.find("scene  ModeSelection");
    // Searching from the mode screen on leaves out any interstitial opened earlier. If none opened
    // after it, shown is npos, the largest value there is, and the comparison below fails.
    const auto shown = first.timeline.find("interstitial tv-interstitial-high opened", mode);
    EXPECT_LT(shown, first.timeline.find("scene  GarageSelection"));
    // The interstitial covers the garage as it opens; the player taps on only once it has closed.
    EXPECT_LT(first.timeline.find("interstitial tv-interstitial-high closed", shown),
              first.timeline.find("GarageSelection_ToGamePlayBTN_Clicked"));

    // The directory the first run left: the player comes back the next day, the calendar pays its day, and
    // the coins of two runs buy a car in the garage.
    const Outcome second = play(3, 2400.0, nullptr, true);
    ASSERT_EQ(second.status, 0) << second.timeline;
    // The kept store changes what happens inside the scenes, but the order of the scenes stays the
    // same.
    EXPECT_EQ(Scenes(second.timeline), road) << second.timeline;
    EXPECT_NE(second.timeline.find("the day's reward of the calendar claimed"), std::string::npos);
    const Outcome third = play(3, 2400.0, nullptr, true);
    ASSERT_EQ(third.status, 0) << third.timeline;
    EXPECT_NE(third.timeline.find("car 2 unlocked for 5000 coins"), std::string::npos) << third.timeline;
    auto opened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
    ASSERT_TRUE(opened.store) << opened.error;
    // The timeline line only says that the car was bought; this shows that the purchase reached
    // the store.
    EXPECT_EQ(opened.store->GetInt("car2", 0), 1);
}

TEST_F(Autoplay, SameSeedPlaysTheSameRun) {
    const Outcome first = play(7);
    const Outcome second = play(7);
    EXPECT_EQ(first.status, 0) << first.timeline;
    // Both runs start from an empty directory, and the full text is compared. Anything on the
    // timeline that came from the real clock or from memory addresses would break this.
    EXPECT_EQ(first.timeline, second.timeline);
}

TEST_F(Autoplay, SucceedsRunAfterRunOnTheStoreItLeftThroughTheMissionResultsBeingCleared) {
    bool startedOver = false;
    for (std::uint64_t seed = 12; seed < 18; ++seed) {
        // The store is kept from the first pass on. SetUp has already emptied the directory, so
        // seed 12 starts fresh and seeds 13 to 17 each go on from the runs before them.
        const Outcome run = play(seed, 2400.0, nullptr, true);
        ASSERT_EQ(run.status, 0) << "seed " << seed << "\n" << run.timeline;
        // One run of the six with this line is enough; which one it is depends on how quickly the
        // missions fill up.
        startedOver = startedOver || run.timeline.find("get out and in again") != std::string::npos;
    }
    EXPECT_TRUE(startedOver) << "six runs complete every mission at least once";
}

TEST_F(Autoplay, AStepThatDoesNotSucceedIsNamedOnStderr) {
    // 50 simulated seconds must be enough to get through the menus but too few to finish both
    // missions. If the menus took longer, the run would stop at another step and the name below
    // wouldn't match.
    const Outcome run = play(1, 50.0);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(lastErr.find("autoplay stopped at \"complete a checkpoint and a parking mission\""),
              std::string::npos)
        << lastErr;
    EXPECT_NE(lastErr.find("the simulated time ran out"), std::string::npos) << lastErr;
}

TEST_F(Autoplay, AQuitSignalInTheDrivingSceneRunsItsQuitEventsAndSaves) {
    // raise() delivers the signal to the calling thread, so it arrives exactly as this line is
    // written, with the player in the car. The run must have its handler in place by then, since
    // SIGINT's default action would end the test process.
    test::CueStream timeline("got in through the get-in button", [] { std::raise(SIGINT); });
    const Outcome run = play(1, 2400.0, &timeline);
    // The shell's convention for a program ended by a signal: 128 plus its number, so 130 where
    // SIGINT is 2.
    EXPECT_EQ(run.status, 128 + SIGINT) << lastErr;
    const std::string printed = timeline.str();
    // The exit event and the save show that the run went through the game's own quit and didn't
    // just stop.
    EXPECT_NE(printed.find("GamePlay_GameExited1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("preferences saved"), std::string::npos);
    EXPECT_NE(lastErr.find("a quit signal arrived"), std::string::npos) << lastErr;
}

} // namespace
} // namespace tv::app
