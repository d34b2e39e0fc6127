#include "ScratchDirectory.h"

#include "platform/prefs/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace tv::prefs {
namespace {

// A file in write-ahead mode whose log holds many commits that no checkpoint has copied back yet.
class WalCheckpointerThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        Exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
             "CREATE TABLE rows (n INTEGER PRIMARY KEY, text TEXT);");
        for (int n = 0; n < kRows; ++n) {
            Exec("INSERT INTO rows VALUES (" + std::to_string(n) + ", printf('%.1000c', 'x'))");
        }
    }
    void TearDown() override { sqlite3_close(db); }

    void Exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // Bumped each time the log starts over from its beginning.
    std::uint32_t LogSequence() const {
        const std::string header = test::ReadBytes(file.string() + "-wal").substr(0, 16);
        std::uint32_t sequence = 0;
        for (std::size_t i = 12; i < header.size(); ++i) {
            sequence = (sequence << 8) | static_cast<unsigned char>(header[i]);
        }
        return sequence;
    }

    static constexpr int kRows = 300;
    test::ScratchDirectory directory;
    std::filesystem::path file = directory / "prefs.sqlite3";
    sqlite3* db = nullptr;
};

TEST_F(WalCheckpointerThreadTest, ARequestCopiesTheLogIntoTheFileAndStartsTheLogOver) {
    const auto fileBefore = std::filesystem::file_size(file);
    const std::uint32_t sequenceBefore = LogSequence();
    std::string error;
    {
        auto checkpointer = WalCheckpointer::Start(file, error);
        ASSERT_NE(checkpointer, nullptr) << error;
        checkpointer->Request();
    } // it finishes the checkpoint asked for before it stops

    EXPECT_GT(std::filesystem::file_size(file), fileBefore + kRows * 1000u)
        << "the pages were not copied back";
    EXPECT_EQ(LogSequence(), sequenceBefore + 1) << "the log was not started over";
    // The writer carries on over the new log, and every row is there.
    Exec("INSERT INTO rows VALUES (" + std::to_string(kRows) + ", 'last')");
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM rows", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), kRows + 1);
    sqlite3_finalize(count);
}

TEST(WalCheckpointerStartTest, AFileThatCannotBeOpenedIsAnError) {
    test::ScratchDirectory directory;
    std::string error;
    EXPECT_EQ(WalCheckpointer::Start(directory / "missing" / "prefs.sqlite3", error), nullptr);
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace tv::prefs
