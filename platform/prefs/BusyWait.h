#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace tv::prefs {

// How a save waits for another process that holds the preference file's write lock (a second copy of the
// game, whose saves take a millisecond or so): short naps until the timeout has passed by the clock, then it
// gives up and the save keeps its changes for the next one. It waits in naps of 50 us, not SQLite's default
// of a millisecond and more: the checkpointer's one small commit is over in well under that, and a save that
// met it should carry on at once. The naps themselves last longer than asked, so only the clock tells when
// the time is up.
class BusyWait {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kTimeout{250};
    static constexpr std::chrono::microseconds kNap{50};

    // Tests give a clock of their own, so a wait's end comes without its real time passing.
    explicit BusyWait(Clock clock = &std::chrono::steady_clock::now) : clock_(std::move(clock)) {}

    // SQLite's busy handler, with this wait as its argument: `attempts` counts the calls of one wait
    // so far. Nonzero to try again.
    static int Handler(void* wait, int attempts);

private:
    bool keepWaiting(int attempts);

    Clock clock_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace tv::prefs
