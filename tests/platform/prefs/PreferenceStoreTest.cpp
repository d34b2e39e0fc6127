/*
 * Checks PreferenceStore directly, without an engine: typed reads and writes in memory first, then
 * what a file holds after Save and a reopen. Set writes each entry of Cases by its type and
 * ExpectHolds reads it back through all three getters, so one table serves both memory and file.
 * The file fixture lets go of its store before opening the file again, so the values it then reads
 * come from disk. The locked fixture adds a second SQLite connection that makes Save fail on
 * demand.
 */
#include "ScratchDirectory.h"
#include "support/LogCapture.h"

#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tv::prefs {
namespace {

using namespace std::string_literals;

struct Case {
    std::string key;
    PreferenceValue value;
};

// Keys and values that a store built by pasting text into SQL would choke on, next to the plain ones.
const std::vector<Case>& Cases() {
    // The s suffix builds a string by length, so "a\0b"s keeps three characters and "nul\0key"s
    // seven; a plain literal would end at the NUL. The keys must stay distinct, because the tests
    // write the whole table into one store before reading any of it.
    static const std::vector<Case> cases = {
        {"currency", 0},
        {"negative", -1},
        {"intMax", INT_MAX},
        {"intMin", INT_MIN},
        {"half", 0.5f},
        {"wholeFloat", 1.0f},
        {"floatMax", std::numeric_limits<float>::max()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"sceneName", "GamePlay"s},
        {"emptyText", ""s},
        {"quoted", "it's \"x\"; DROP TABLE prefs; --"s},
        {"unicode", "Ünïcødé ✓"s},
        {"embeddedNul", "a\0b"s},
        {"long", std::string(100000, 'z')},
        {"", 42},
        {"key'); DELETE FROM prefs; --", 7},
        {"nul\0key"s, 3},
    };
    return cases;
}

// The value reads back under its own type; the other two types read as their defaults.
void ExpectHolds(const PreferenceStore& store, const Case& c) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(store.HasKey(c.key));
    const int intDefault = 7;
    const float floatDefault = 2.5f;
    const std::string stringDefault = "fallback";
    // For {"wholeFloat", 1.0f} the three lines expect 7 from GetInt, 1.0 from GetFloat and
    // "fallback" from GetString: a whole float does not read as the int 1.
    const int expectedInt = std::holds_alternative<int>(c.value) ? std::get<int>(c.value) : intDefault;
    const float expectedFloat =
        std::holds_alternative<float>(c.value) ? std::get<float>(c.value) : floatDefault;
    const std::string expectedString =
        std::holds_alternative<std::string>(c.value) ? std::get<std::string>(c.value) : stringDefault;
    EXPECT_EQ(store.GetInt(c.key, intDefault), expectedInt);
    EXPECT_EQ(store.GetFloat(c.key, floatDefault), expectedFloat);
    EXPECT_EQ(store.GetString(c.key, stringDefault), expectedString);
}

// Picks the setter from the type the variant holds at the moment. The last branch relies on string
// being the one type left after int and float; std::get would throw for another.
void Set(PreferenceStore& store, const Case& c) {
    if (const int* i = std::get_if<int>(&c.value)) {
        store.SetInt(c.key, *i);
    } else if (const float* f = std::get_if<float>(&c.value)) {
        store.SetFloat(c.key, *f);
    } else {
        store.SetString(c.key, std::get<std::string>(c.value));
    }
}

// Gives each test a store on a new file of its own. The member order matters: open() reads file,
// and file is built from directory. Destruction runs the other way, so the fixture releases its
// store before the directory is removed.
class PreferenceFileStore : public ::testing::Test {
protected:
    test::ScratchDirectory directory;
    std::filesystem::path file = directory / "prefs.sqlite3";
    std::shared_ptr<PreferenceStore> store = open();

    std::shared_ptr<PreferenceStore> open() {
        PreferenceStore::OpenResult opened = PreferenceStore::Open(file);
        // Not an ASSERT, since a fatal assertion needs a function that returns void and this one
        // returns the store.
        EXPECT_NE(opened.store, nullptr) << opened.error;
        return opened.store;
    }
    void reopen() {
        // Without this reset the old store would still be alive while open() runs, and the file
        // would be opened twice at once.
        store.reset();
        store = open();
    }
};

TEST(PreferenceStoreTest, MissingKeysReadAsTheDefault) {
    const auto store = PreferenceStore::InMemory();
    EXPECT_FALSE(store->HasKey("currency"));
    EXPECT_EQ(store->GetInt("currency"), 0);
    EXPECT_EQ(store->GetInt("unlockedLevels", 1), 1);
    EXPECT_EQ(store->GetFloat("volume"), 0.0f);
    EXPECT_EQ(store->GetFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(store->GetString("sceneName"), "");
    EXPECT_EQ(store->GetString("sceneName", "MainMenu"), "MainMenu");
}

TEST(PreferenceStoreTest, EachValueReadsBackOnlyAsItsOwnType) {
    const auto store = PreferenceStore::InMemory();
    for (const Case& c : Cases()) {
        Set(*store, c);
    }
    // Reading starts only after the last write, so a key that overwrote or deleted another one
    // shows up here.
    for (const Case& c : Cases()) {
        ExpectHolds(*store, c);
    }
}

TEST(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    const auto store = PreferenceStore::InMemory();
    store->SetInt("k", 5);
    // A key holds one value of one type: writing text removes the int 5, so GetInt falls back to
    // -1.
    store->SetString("k", "five");
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "five");
    store->SetFloat("k", 5.5f);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    EXPECT_EQ(store->GetFloat("k"), 5.5f);
}

TEST(PreferenceStoreTest, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    test::LogCapture log;
    const auto store = PreferenceStore::InMemory();
    store->SetFloat("volume", 0.5f);
    store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("volume", std::numeric_limits<float>::infinity());
    // Here the key has no old value, and the refused write must not create it.
    store->SetFloat("fresh", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store->HasKey("fresh"));
    EXPECT_EQ(log.count("refused to set"), 3);
}

TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    const auto store = PreferenceStore::InMemory();
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("a");
    // Deleting a key that was never set is allowed and leaves the others alone.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // The store stays usable after DeleteAll.
    store->SetInt("c", 3);
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PreferenceFileStore, EveryTypeSurvivesSaveAndReopen) {
    for (const Case& c : Cases()) {
        Set(*store, c);
    }
    ASSERT_TRUE(store->Save());
    reopen();
    for (const Case& c : Cases()) {
        ExpectHolds(*store, c);
    }
}

TEST_F(PreferenceFileStore, ReopeningKeepsWhatWasSavedAndNotWhatWasNot) {
    store->SetInt("currency", 100);
    store->SetString("sceneName", "GamePlay");
    ASSERT_TRUE(store->Save());
    // The next three changes stay in memory. Letting go of the store does not save them, so the
    // reopened store shows 100, no car2 and the old sceneName.
    store->SetInt("currency", 250);
    store->SetInt("car2", 1);
    store->DeleteKey("sceneName");
    reopen();
    EXPECT_EQ(store->GetInt("currency"), 100);
    EXPECT_FALSE(store->HasKey("car2"));
    EXPECT_EQ(store->GetString("sceneName"), "GamePlay");
}

TEST_F(PreferenceFileStore, SavedChangesOfTypeAndDeletionsReachTheFile) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Save());
    // The file already holds "a" as an int, so this save has to replace that entry with one of
    // another type.
    store->SetString("a", "one");
    store->DeleteKey("b");
    ASSERT_TRUE(store->Save());
    reopen();
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetString("a"), "one");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PreferenceFileStore, DeleteAllThenSaveLeavesOnlyLaterKeys) {
    store->SetInt("currency", 500);
    store->SetInt("car3", 1);
    ASSERT_TRUE(store->Save());
    store->DeleteAll();
    // Set after the clear and before the save, so one Save has to empty the file of the old keys
    // and still write this one.
    store->SetInt("unlockedLevels", 1);
    ASSERT_TRUE(store->Save());
    reopen();
    EXPECT_FALSE(store->HasKey("currency"));
    EXPECT_FALSE(store->HasKey("car3"));
    EXPECT_EQ(store->GetInt("unlockedLevels"), 1);
}

TEST_F(PreferenceFileStore, SavingWithNothingChangedSucceeds) {
    EXPECT_TRUE(store->Save());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    // The save before it left nothing pending, and saving again must still report success.
    EXPECT_TRUE(store->Save());
    reopen();
    EXPECT_EQ(store->GetInt("a"), 1);
}

// Another process writing the file holds its write lock; a save in that moment must fail without losing
// anything and succeed once the lock is gone.
class PreferenceFileStoreWhileLocked : public PreferenceFileStore {
protected:
    sqlite3* other = nullptr;

    void lockFile() {
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // EXCLUSIVE takes the lock at once. A plain BEGIN would wait for the first read or write,
        // and the store's Save could then succeed.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void unlockFile() {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        other = nullptr;
    }
    void TearDown() override {
        // Reached with an open connection when a failed assertion ends a test between lockFile and
        // unlockFile. TearDown runs before the members are destroyed, so the file is let go before
        // its directory is removed.
        if (other != nullptr) {
            unlockFile();
        }
    }
};

TEST_F(PreferenceFileStoreWhileLocked, AFailedSaveKeepsItsChangesForTheNextSave) {
    store->SetInt("currency", 10);
    store->SetInt("car2", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("currency", 20);
    store->DeleteKey("car2");
    test::LogCapture log;
    lockFile();
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.containsError("the changes stay pending"));
    unlockFile();
    // Memory holds 20 while the file still holds 10. The failed save has not undone the change,
    // and the next one writes it together with the deletion of car2.
    EXPECT_EQ(store->GetInt("currency"), 20);
    ASSERT_TRUE(store->Save());
    reopen();
    EXPECT_EQ(store->GetInt("currency"), 20);
    EXPECT_FALSE(store->HasKey("car2"));
}

TEST_F(PreferenceFileStoreWhileLocked, AFailedSaveAfterDeleteAllStillClearsTheFileLater) {
    store->SetInt("currency", 10);
    store->SetInt("car2", 1);
    ASSERT_TRUE(store->Save());
    store->DeleteAll();
    // The clear itself has to stay pending through the failed save. If only this new key were
    // kept, the second Save would leave currency and car2 in the file.
    store->SetInt("unlockedLevels", 2);
    test::LogCapture log;
    lockFile();
    EXPECT_FALSE(store->Save());
    unlockFile();
    ASSERT_TRUE(store->Save());
    reopen();
    EXPECT_FALSE(store->HasKey("currency"));
    EXPECT_FALSE(store->HasKey("car2"));
    EXPECT_EQ(store->GetInt("unlockedLevels"), 2);
}

} // namespace
} // namespace tv::prefs
