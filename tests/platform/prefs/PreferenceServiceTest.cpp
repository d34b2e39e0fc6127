/*
 * Drives the static PlayerPrefs calls through a running engine and checks which PreferenceStore
 * they land in and when that store reaches disk. A fixture test starts on the service's in-memory
 * store and can swap in a file store with useFileStore. savedInt then opens the same file a second
 * time, so it sees what was saved and not what is still pending. The last test has no fixture,
 * because it needs a process with no current engine.
 */
#include "ScratchDirectory.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceService.h"

#include <gtest/gtest.h>

namespace tv::prefs {
namespace {

class PreferenceServiceTest : public test::EngineFixture {
protected:
    test::ScratchDirectory directory;
    // Must stay below directory: members are initialized in declaration order and this one reads
    // it.
    std::filesystem::path file = directory / "prefs.sqlite3";

    void useFileStore() {
        auto opened = PreferenceStore::Open(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        engine.system<PreferenceService>().Use(opened.store);
    }
    // What a fresh process would read from the file.
    int savedInt(const char* key) { return PreferenceStore::Open(file).store->GetInt(key, -1); }
};

TEST_F(PreferenceServiceTest, PlayerPrefsWorkOnAnInMemoryStoreByDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0);
    PlayerPrefs::SetInt("currency", 100);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("sceneName", "GamePlay");
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 100);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("sceneName"), "GamePlay");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("currency");
    EXPECT_FALSE(PlayerPrefs::HasKey("currency"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("sceneName"));
    // A store with no file behind it reports an empty path, and Save above still returns true for
    // it.
    EXPECT_TRUE(engine.system<PreferenceService>().store()->file().empty());
}

TEST_F(PreferenceServiceTest, PlayerPrefsReachTheStoreTheServiceWasGiven) {
    useFileStore();
    PlayerPrefs::SetInt("car2", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(savedInt("car2"), 1);
}

TEST_F(PreferenceServiceTest, GoingToTheBackgroundSaves) {
    useFileStore();
    PlayerPrefs::SetInt("currency", 750);
    // Passing false is a resume, so nothing is written and savedInt gives its -1 fallback for the
    // missing key.
    engine.SetApplicationPaused(false);
    EXPECT_EQ(savedInt("currency"), -1);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(savedInt("currency"), 750);
}

TEST_F(PreferenceServiceTest, QuittingSaves) {
    useFileStore();
    PlayerPrefs::SetInt("currency", 1200);
    // An ordinary frame saves nothing, so the 1200 found later must come from quitting.
    step();
    EXPECT_EQ(savedInt("currency"), -1);
    engine.RequestQuit();
    step();
    ASSERT_TRUE(engine.hasQuit());
    EXPECT_EQ(savedInt("currency"), 1200);
}

TEST_F(PreferenceServiceTest, AnEmptyStoreIsRefusedAndTheCurrentOneKept) {
    test::LogCapture log;
    PlayerPrefs::SetInt("currency", 5);
    engine.system<PreferenceService>().Use(nullptr);
    // Reading 5 shows that the old store is still in use and was not swapped for a new, empty one.
    EXPECT_EQ(PlayerPrefs::GetInt("currency"), 5);
    EXPECT_TRUE(log.contains("ignored an empty store"));
}

TEST(PlayerPrefsWithoutEngineTest, ReadsGiveDefaultsAndWritesDoNothing) {
    ASSERT_EQ(core::Engine::currentOrNull(), nullptr);
    test::LogCapture log;
    PlayerPrefs::SetInt("currency", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("sceneName", "MainMenu"), "MainMenu");
    EXPECT_FALSE(PlayerPrefs::HasKey("currency"));
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.containsError("no engine is running"));
}

} // namespace
} // namespace tv::prefs
