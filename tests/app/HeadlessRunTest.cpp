/*
 * Runs the headless program in-process and checks its exit status, its printed timeline and what
 * it saves. A good run returns 0 and leaves a preference store that can be opened again, while an
 * unusable data directory or analytics file returns 2 with a message on the error stream. Static
 * game and advert state is reset around each test.
 */
#include "ads/AdsManager.h"
#include "app/HeadlessRun.h"

#include "platform/prefs/PreferenceStore.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tv::app {
namespace {

class HeadlessRuns : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::ostringstream out;
    std::ostringstream err;

    void SetUp() override {
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
        dir = std::filesystem::temp_directory_path() /
              ("tv-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
        AdsManager::ResetForTests();
    }

    // An empty dataDir or analytics leaves that option unset. Output collects in the fixture's
    // streams, which the tests read after the run returns.
    int run(double seconds, std::optional<std::string> dataDir, std::optional<std::string> analytics = {}) {
        RunOptions options;
        options.seconds = seconds;
        options.dataDir = std::move(dataDir);
        options.analytics = std::move(analytics);
        return HeadlessRun(options, out, err).Run();
    }
};

TEST_F(HeadlessRuns, ReachesTheMainMenuAfterFiveSecondsAndSavesOnQuit) {
    ASSERT_EQ(run(6.0, dir.string()), 0) << err.str();
    const std::string timeline = out.str();
    const auto menu = timeline.find("scene  MainMenu");
    ASSERT_NE(menu, std::string::npos) << timeline;
    // Reads the time at the start of the menu's line: rfind finds the line break before it, and
    // stod stops at the first character that isn't part of the number. On the very first line
    // rfind gives npos, and adding 1 wraps to 0, which is still the line's start.
    const double at = std::stod(timeline.substr(timeline.rfind('\n', menu) + 1));
    EXPECT_NEAR(at, 5.0, 0.05);

    auto reopened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
    ASSERT_TRUE(reopened.store) << reopened.error;
    // The fallback is 0, so a key that was never saved can't pass for the expected 5.
    EXPECT_EQ(reopened.store->GetInt("loadInterstitialAD", 0), 5);
}

TEST_F(HeadlessRuns, UnusableDataDirectoryFailsWithAMessage) {
    std::filesystem::create_directories(dir);
    // A regular file can't have children, so creating "data" under it fails whatever the user's
    // permissions.
    std::ofstream(dir / "file") << "not a directory";
    EXPECT_EQ(run(1.0, (dir / "file" / "data").string()), 2);
    EXPECT_NE(err.str().find("data directory"), std::string::npos);
}

TEST_F(HeadlessRuns, AnalyticsFileThatCannotBeWrittenFailsWithAMessage) {
    // The data directory is usable here, so the failure comes from the events file alone, whose
    // parent folder doesn't exist.
    EXPECT_EQ(run(1.0, dir.string(), (dir / "missing" / "events.jsonl").string()), 2);
    EXPECT_NE(err.str().find("analytics"), std::string::npos);
}

} // namespace
} // namespace tv::app
