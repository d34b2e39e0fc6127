/*
 * Plays the autoplay road for 900 seconds without a window and judges it by two results: the
 * printed timeline and the preference store left in the data directory. Each play starts from an
 * empty directory and reset static state, so the seed is the only input that a test varies. The
 * store is read after the run has ended and before TearDown deletes it.
 */
#include "ads/AdsManager.h"
#include "app/AutoplayRun.h"

#include "platform/packages/car/CarSettings.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace tv::app {
namespace {

// The whole autoplay road on a fresh data directory: what it stores, and that a seed gives the same run.
class Autoplay : public ::testing::Test {
protected:
    // Test name and process id keep tests that run at the same time out of each other's data.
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
        std::string timeline;
    };
    Outcome play(std::uint64_t seed) {
        // Game constants, adverts and car settings are static and survive a run in the same
        // process. Without these resets and the emptied directory, the second play of a test would
        // start from the first one's state and could differ under the same seed.
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        packages::CarSettings::ResetForTests();
        std::filesystem::remove_all(dir);
        RunOptions options;
        options.seed = seed;
        options.seconds = 900.0;
        options.dataDir = dir.string();
        std::ostringstream out;
        std::ostringstream err;
        const int status = AutoplayRun(options, out, err).Run();
        // Errors are appended to the timeline, so failure messages show both and the same-seed
        // comparison covers both.
        return {status, out.str() + err.str()};
    }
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
    for (int position = 0; position < 10; ++position) {
        // A stored 1 marks a completed mission. The conditional selects which flag to set: parking
        // when the position has 0 checkpoints, checkpoints otherwise. One mission sets one flag,
        // so both being true takes at least two completed missions.
        if (opened.store->GetInt("Mission_" + std::to_string(position), 0) == 1) {
            (scenes::GamePlayLayout::kCheckpoints[static_cast<std::size_t>(position)] == 0 ? parking
                                                                                           : checkpoints) =
                true;
        }
    }
    EXPECT_TRUE(checkpoints);
    EXPECT_TRUE(parking);
}

TEST_F(Autoplay, SameSeedPlaysTheSameRun) {
    const Outcome first = play(7);
    const Outcome second = play(7);
    EXPECT_EQ(first.status, 0) << first.timeline;
    EXPECT_EQ(first.timeline, second.timeline);
}

} // namespace
} // namespace tv::app
