/*
 * Puts PlayerPrefs under load from several writer threads while the test thread saves in a loop,
 * then reads the file through a fresh store. The writers count themselves out through an atomic,
 * which ends the loop. Only after joining them does the test save a last time and compare.
 */
#include "ScratchDirectory.h"
#include "support/EngineFixture.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tv::prefs {
namespace {

class PreferenceThreadTest : public test::EngineFixture {
protected:
    test::ScratchDirectory directory;
    std::filesystem::path file = directory / "prefs.sqlite3";
};

// SDK callback threads write while the main thread saves; afterwards the file holds exactly what memory
// holds.
TEST_F(PreferenceThreadTest, WritersAndASaverLeaveTheFileEqualToMemory) {
    auto opened = PreferenceStore::Open(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    engine.system<PreferenceService>().Use(opened.store);

    constexpr int kWriters = 4;
    constexpr int kRounds = 300;
    // Starts at the full count, so the save loop cannot see zero while threads are still starting.
    std::atomic<int> running{kWriters};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w, &running] {
            const std::string prefix = "writer" + std::to_string(w) + ".";
            for (int i = 0; i < kRounds; ++i) {
                PlayerPrefs::SetInt(prefix + "count", i);
                PlayerPrefs::SetFloat(prefix + "share", static_cast<float>(i) / 2.0f);
                PlayerPrefs::SetString(prefix + "note", std::to_string(i));
                // The get and the set are two separate calls, so two writers can read the same
                // number and one increment is lost. The total may end below 4 * 300 = 1200, which
                // is why the last check compares file with memory.
                PlayerPrefs::SetInt("shared", PlayerPrefs::GetInt("shared") + 1);
                // The last deletion comes at i = 250, so the note written at i = 299 is there at
                // the end.
                if (i % 50 == 0) {
                    PlayerPrefs::DeleteKey(prefix + "note");
                }
            }
            running.fetch_sub(1);
        });
    }
    int saves = 0;
    // The second condition forces one save even if the writers finish first.
    while (running.load() > 0 || saves == 0) {
        EXPECT_TRUE(PlayerPrefs::Save());
        ++saves;
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    // Covers writes that landed after the loop's last save.
    ASSERT_TRUE(PlayerPrefs::Save());

    const auto memory = opened.store;
    const auto reopened = PreferenceStore::Open(file).store;
    ASSERT_NE(reopened, nullptr);
    for (int w = 0; w < kWriters; ++w) {
        const std::string prefix = "writer" + std::to_string(w) + ".";
        EXPECT_EQ(reopened->GetInt(prefix + "count", -1), kRounds - 1);
        EXPECT_EQ(reopened->GetFloat(prefix + "share"), static_cast<float>(kRounds - 1) / 2.0f);
        EXPECT_EQ(reopened->GetString(prefix + "note"), std::to_string(kRounds - 1));
    }
    EXPECT_EQ(reopened->GetInt("shared"), memory->GetInt("shared"));
}

} // namespace
} // namespace tv::prefs
