#include "ScratchDirectory.h"
#include "support/LogCapture.h"

#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace tv::prefs {
namespace {

constexpr int kKeysPerSave = 50;

// The child: saves round after round, every key of a round holding the round number, and reports each round
// down the pipe once its Save has returned. It never returns; it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto store = PreferenceStore::Open(file).store;
    if (store == nullptr) {
        ::_exit(2);
    }
    for (int round = 1;; ++round) {
        for (int k = 0; k < kKeysPerSave; ++k) {
            store->SetInt("key" + std::to_string(k), round);
        }
        store->SetString("round", std::to_string(round));
        if (!store->Save()) {
            ::_exit(3);
        }
        if (::write(reportFd, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) {
            ::_exit(4);
        }
    }
}

// Kills the child `delay` after it reported `rounds` saves; returns the last round it reported.
int KillAfter(pid_t child, int readFd, int rounds, std::chrono::microseconds delay) {
    int last = 0;
    int round = 0;
    while (last < rounds && ::read(readFd, &round, sizeof round) == static_cast<ssize_t>(sizeof round)) {
        last = round;
    }
    // A real process dies at a moment of the wall clock; the delays walk the kill across one save.
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
    // Rounds reported between the last read and the kill are still in the pipe.
    while (::read(readFd, &round, sizeof round) == static_cast<ssize_t>(sizeof round)) {
        last = round;
    }
    return last;
}

// Forks a saving child `attempts` times, kills it after firstKill + attempt reported saves (walking the kill
// across one save by the wall clock too), and checks that the file then holds one whole round.
void KillWhileSaving(int attempts, int firstKill) {
    test::ScratchDirectory directory;
    const std::filesystem::path file = directory / "prefs.sqlite3";
    for (int attempt = 0; attempt < attempts; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        const int reported =
            KillAfter(child, fds[0], firstKill + attempt, std::chrono::microseconds(attempt * 200));
        ::close(fds[0]);
        ASSERT_GT(reported, 0);

        test::LogCapture log;
        auto opened = PreferenceStore::Open(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        EXPECT_FALSE(log.containsError("Preferences")) << "the file was not readable after the kill";
        // The kill may land after a commit and before its report, never inside a commit: one round
        // throughout.
        const int saved = opened.store->GetInt("key0");
        EXPECT_TRUE(saved == reported || saved == reported + 1) << saved << " after reporting " << reported;
        for (int k = 0; k < kKeysPerSave; ++k) {
            EXPECT_EQ(opened.store->GetInt("key" + std::to_string(k)), saved) << "key" << k;
        }
        EXPECT_EQ(opened.store->GetString("round"), std::to_string(saved));
    }
}

TEST(PreferenceCrashTest, AProcessKilledWhileSavingLosesNoFinishedSave) {
    KillWhileSaving(10, 3);
}

// A thousand saves or so fill the log to where it is copied back into the file on the checkpointer's thread;
// these kills land while that copy and the log's restart run beside the saves.
TEST(PreferenceCrashTest, AProcessKilledWhileItsLogIsCheckpointedLosesNoFinishedSave) {
    KillWhileSaving(6, 1200);
}

} // namespace
} // namespace tv::prefs
