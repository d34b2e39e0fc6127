#include "ScratchDirectory.h"

#include "platform/prefs/PreferenceFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

namespace tv::prefs {
namespace {

using std::chrono::milliseconds;

// A commit that meets another process's write lock waits for the timeout by the clock, however long each
// nap really took: here the clock moves a tenth of a second at every reading, so the wait ends after four
// readings and a few real naps of 50 us, not after the thousands of naps a count of attempts would take.
TEST(BusyWaitTest, ASaveBlockedByAnotherProcessGivesUpWhenTheTimeoutHasPassedByTheClock) {
    test::ScratchDirectory directory;
    const std::filesystem::path file = directory / "prefs.sqlite3";
    int readings = 0;
    const auto start = std::chrono::steady_clock::now();
    PreferenceFile::OpenResult opened =
        PreferenceFile::Open(file, [&] { return start + milliseconds(100) * readings++; });
    ASSERT_NE(opened.file, nullptr) << opened.error;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    readings = 0;
    std::string error;
    EXPECT_FALSE(opened.file->Commit(false, {{"currency", PreferenceValue{10}}}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readings, 4) << "at 0, 100 and 200 ms it naps; at 300 ms the 250 ms are over";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    readings = 0;
    EXPECT_TRUE(opened.file->Commit(false, {{"currency", PreferenceValue{10}}}, error)) << error;
    EXPECT_EQ(readings, 0) << "nothing to wait for";
}

} // namespace
} // namespace tv::prefs
