/*
 * Checks what PreferenceStore::Open does with a file it cannot use. A table of recipes writes
 * damaged or foreign files; each one is opened, must be set aside under a numbered name with its
 * bytes intact, and must give way to an empty store that works and saves. An empty file counts as
 * new, and a path that cannot be opened gives an error and moves nothing.
 */
#include "ScratchDirectory.h"
#include "support/LogCapture.h"

#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tv::prefs {
namespace {

// SQLite reads the file lazily, so a bad one may show up only in the exec. An ASSERT here ends
// this helper alone, not the test that called it.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Some 100,000 bytes of values (500 * 200) spread the store over many pages, so that cutting the
// file in half loses real data. The store is local and is released before the caller alters the
// file.
void WriteRealStore(const std::filesystem::path& file) {
    auto store = PreferenceStore::Open(file).store;
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 500; ++i) {
        store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    ASSERT_TRUE(store->Save());
}

void Truncate(const std::filesystem::path& file, std::uintmax_t size) {
    std::filesystem::resize_file(file, size);
}

struct BadFile {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
};

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        {"garbage bytes",
         [](const std::filesystem::path& file) {
             // A fixed seed gives the same garbage in every run.
             std::mt19937 random(7);
             std::string bytes(4096, '\0');
             for (char& byte : bytes) {
                 byte = static_cast<char>(random() & 0xff);
             }
             test::WriteBytes(file, bytes);
         }},
        {"a text file", [](const std::filesystem::path& file) { test::WriteBytes(file, "currency=100\n"); }},
        {"another program's database",
         [](const std::filesystem::path& file) {
             RunSql(file,
                    "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
         }},
        {"a store of a later schema version",
         [](const std::filesystem::path& file) {
             WriteRealStore(file);
             RunSql(file, "PRAGMA user_version = 99;");
         }},
        {"a store truncated to half",
         [](const std::filesystem::path& file) {
             WriteRealStore(file);
             Truncate(file, std::filesystem::file_size(file) / 2);
         }},
        {"a store truncated inside its header",
         [](const std::filesystem::path& file) {
             WriteRealStore(file);
             // The SQLite header is 100 bytes long, so 50 cuts through it.
             Truncate(file, 50);
         }},
    };
    return files;
}

class PreferenceRecoveryTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in this order and file is built from
    // directory.
    test::ScratchDirectory directory;
    std::filesystem::path file = directory / "prefs.sqlite3";
};

TEST_F(PreferenceRecoveryTest, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.name);
        // A clean directory per case makes corrupt-1 the expected name each time.
        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directories(directory.path());
        bad.make(file);
        const std::string original = test::ReadBytes(file);

        test::LogCapture log;
        auto opened = PreferenceStore::Open(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        // Some recipes start from a real store holding key0, so this shows that nothing was
        // carried over.
        EXPECT_FALSE(opened.store->HasKey("key0"));
        EXPECT_TRUE(log.containsError("is not a readable preference store"));
        EXPECT_EQ(test::ReadBytes(directory / "prefs.sqlite3.corrupt-1"), original);

        opened.store->SetInt("currency", 30);
        ASSERT_TRUE(opened.store->Save());
        // Closes the store, so the value below has to come from disk.
        opened.store.reset();
        EXPECT_EQ(PreferenceStore::Open(file).store->GetInt("currency"), 30);
    }
}

TEST_F(PreferenceRecoveryTest, EachBadFileGetsItsOwnAsideName) {
    test::LogCapture log;
    test::WriteBytes(file, "first bad file");
    ASSERT_NE(PreferenceStore::Open(file).store, nullptr);
    // Makes way for the second bad file; the first aside copy stays, so the next takes number 2.
    std::filesystem::remove(file);
    test::WriteBytes(file, "second bad file");
    ASSERT_NE(PreferenceStore::Open(file).store, nullptr);
    EXPECT_EQ(test::ReadBytes(directory / "prefs.sqlite3.corrupt-1"), "first bad file");
    EXPECT_EQ(test::ReadBytes(directory / "prefs.sqlite3.corrupt-2"), "second bad file");
}

TEST_F(PreferenceRecoveryTest, AnEmptyFileIsANewStore) {
    test::LogCapture log;
    test::WriteBytes(file, "");
    auto opened = PreferenceStore::Open(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.sqlite3.corrupt-1"));
    EXPECT_FALSE(log.containsError("Preferences"));
}

TEST_F(PreferenceRecoveryTest, AFileThatCannotBeOpenedIsAnErrorAndNothingIsMoved) {
    std::filesystem::create_directories(file); // a directory where the file should be
    test::LogCapture log;
    auto opened = PreferenceStore::Open(file);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_NE(opened.error.find(file.string()), std::string::npos) << opened.error;
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.sqlite3.corrupt-1"));

    // Open does not create missing parent directories.
    auto missingDirectory = PreferenceStore::Open(directory / "missing" / "prefs.sqlite3");
    EXPECT_EQ(missingDirectory.store, nullptr);
    EXPECT_FALSE(missingDirectory.error.empty());
}

} // namespace
} // namespace tv::prefs
