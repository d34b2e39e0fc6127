/*
 * Plays whole headless runs through HeadlessRun and judges them by what they leave behind: the
 * printed timeline, the error text, the exit status and the preference store on disk. The fixture
 * gives each test a directory of its own and resets the global game and ad state on both sides of
 * it, because the runs share one process. Tests that have to act in the middle of a run pass a
 * CueStream as the timeline, which calls back once the cue text has been printed.
 */
#include "app/run/HeadlessRun.h"
#include "ads/manager/AdsManager.h"

#include "support/CueStream.h"

#include "platform/prefs/PreferenceStore.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tv::app {
namespace {

using test::CueStream;

class HeadlessRuns : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::ostringstream out;
    std::ostringstream err;

    // The directory name joins the test name and the process id, so test processes running side by
    // side don't share a store. The directory is cleared but not created, which leaves creating it
    // to the run.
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

    int run(double seconds, std::optional<std::string> dataDir, std::optional<std::string> analytics = {}) {
        return run(out, seconds, std::move(dataDir), std::move(analytics));
    }
    // Both overloads write errors to the fixture's err. It keeps growing over several runs in one
    // test, so a check on one run's message has to empty it first.
    int run(std::ostream& timeline, double seconds, std::optional<std::string> dataDir,
            std::optional<std::string> analytics = {}) {
        RunOptions options;
        options.seconds = seconds;
        options.dataDir = std::move(dataDir);
        options.analytics = std::move(analytics);
        return HeadlessRun(options, timeline, err).Run();
    }
    std::filesystem::path store() const { return dir / "prefs.sqlite3"; }
};

TEST_F(HeadlessRuns, ReachesTheMainMenuAfterFiveSecondsAndSavesOnQuit) {
    ASSERT_EQ(run(6.0, dir.string()), 0) << err.str();
    const std::string timeline = out.str();
    const auto menu = timeline.find("scene  MainMenu");
    ASSERT_NE(menu, std::string::npos) << timeline;
    // Steps back to the start of the menu's line. If that is the first line, rfind gives npos, and
    // npos + 1 wraps to 0, the start of the text. stod then reads the leading time and stops at
    // the first character that isn't part of a number.
    const double at = std::stod(timeline.substr(timeline.rfind('\n', menu) + 1));
    EXPECT_NEAR(at, 5.0, 0.05);

    auto reopened = prefs::PreferenceStore::Open(dir / "prefs.sqlite3");
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->GetInt("loadInterstitialAD", 0), 5);
}

// The default road's timeline shows every analytics event, each also a line of the --analytics file.
TEST_F(HeadlessRuns, TheTimelineShowsEachAnalyticsEventThatTheFileHolds) {
    const std::filesystem::path events = dir / "events.jsonl";
    ASSERT_EQ(run(6.0, dir.string(), events.string()), 0) << err.str();
    std::istringstream timeline(out.str());
    std::vector<std::string> shown;
    for (std::string line; std::getline(timeline, line);) {
        const auto at = line.find(" s  event  ");
        if (at != std::string::npos) {
            // The marker " s  event  " is 11 characters long, so the rest of the line is the event
            // name.
            shown.push_back(line.substr(at + 11));
        }
    }
    std::ifstream file(events);
    std::vector<std::string> written;
    const std::string key = "\"event\":\"";
    for (std::string line; std::getline(file, line);) {
        const auto start = line.find(key);
        ASSERT_NE(start, std::string::npos) << line;
        const auto name = start + key.size();
        // In {"event":"Quit"} the key starts at 1 and is 9 long, so the name starts at 10, its
        // closing quote is at 14 and the length is 4.
        written.push_back(line.substr(name, line.find('"', name) - name));
    }
    // Two empty lists would compare equal, so the comparison proves something only if events were
    // shown.
    EXPECT_FALSE(shown.empty()) << out.str();
    EXPECT_EQ(shown, written);
}

TEST_F(HeadlessRuns, UnusableDataDirectoryFailsWithAMessage) {
    std::filesystem::create_directories(dir);
    // A plain file stands where a parent directory is needed, so "file/data" can't be created
    // whatever the user's permissions are.
    std::ofstream(dir / "file") << "not a directory";
    EXPECT_EQ(run(1.0, (dir / "file" / "data").string()), 2);
    EXPECT_NE(err.str().find("data directory"), std::string::npos);
}

TEST_F(HeadlessRuns, AnalyticsFileThatCannotBeWrittenFailsWithAMessage) {
    EXPECT_EQ(run(1.0, dir.string(), (dir / "missing" / "events.jsonl").string()), 2);
    EXPECT_NE(err.str().find("analytics"), std::string::npos);
}

TEST_F(HeadlessRuns, AnAnalyticsFileThatIsThePreferenceStoreIsRefusedAndTheStoreKept) {
    ASSERT_EQ(run(6.0, dir.string()), 0) << err.str();
    std::filesystem::create_directories(dir / "sub");
    // SQLite keeps its -wal and -shm files beside the database, and the last name reaches the
    // store through "sub/..", so comparing path texts wouldn't be enough to catch it.
    for (const std::filesystem::path& named : {store(), dir / "prefs.sqlite3-wal", dir / "prefs.sqlite3-shm",
                                               dir / "sub" / ".." / "prefs.sqlite3"}) {
        err.str("");
        EXPECT_EQ(run(1.0, dir.string(), named.string()), 2) << named;
        EXPECT_NE(err.str().find("is the preference store"), std::string::npos) << err.str();
    }
    auto reopened = prefs::PreferenceStore::Open(store());
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->GetInt("loadInterstitialAD", 0), 5) << "the progress is still there";
    // A default-made directory_iterator is the end iterator, so equality means "sub" is still
    // empty.
    EXPECT_TRUE(std::filesystem::directory_iterator(dir / "sub") == std::filesystem::directory_iterator());
}

TEST_F(HeadlessRuns, AFailedFinalSaveIsReportedAndExitsNonZero) {
    ASSERT_EQ(run(1.0, dir.string()), 0) << err.str();
    // Another process holds the store's write lock from the main menu on, so the quit save can't commit.
    sqlite3* other = nullptr;
    CueStream timeline("scene  MainMenu", [&] {
        ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    });
    std::ostream printed(&timeline);
    const int status = run(printed, 6.0, dir.string());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NE(status, 0);
    EXPECT_NE(timeline.str().find("saving the preferences failed"), std::string::npos) << timeline.str();
    EXPECT_EQ(timeline.str().find("preferences saved"), std::string::npos);
    EXPECT_NE(err.str().find("saving the preferences"), std::string::npos) << err.str();
}

TEST_F(HeadlessRuns, AQuitSignalQuitsTheGameAndSavesTheStore) {
    for (int signal : {SIGINT, SIGTERM}) {
        // Starts the second signal without a store, so the 5 read below can't be left over from
        // the first.
        std::filesystem::remove_all(dir);
        // raise() delivers the signal before it returns, so it arrives just as the menu line is
        // printed. With 3600 seconds allowed, the time limit can't be what ends the run.
        CueStream timeline("scene  MainMenu", [signal] { std::raise(signal); });
        std::ostream printed(&timeline);
        EXPECT_EQ(run(printed, 3600.0, dir.string()), 128 + signal) << err.str();
        EXPECT_NE(timeline.str().find("a quit signal arrived"), std::string::npos) << timeline.str();
        EXPECT_NE(timeline.str().find("preferences saved"), std::string::npos);
        auto reopened = prefs::PreferenceStore::Open(store());
        ASSERT_TRUE(reopened.store) << reopened.error;
        EXPECT_EQ(reopened.store->GetInt("loadInterstitialAD", 0), 5) << "what the start-up wrote is saved";
    }
}

} // namespace
} // namespace tv::app
