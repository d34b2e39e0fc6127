/*
 * Carries SQLite's busy callbacks to a wait timed by the clock.
 */
#include "platform/prefs/BusyWait.h"

#include <thread>

namespace tv::prefs {

int BusyWait::Handler(void* wait, int attempts) {
    return static_cast<BusyWait*>(wait)->keepWaiting(attempts) ? 1 : 0;
}

bool BusyWait::keepWaiting(int attempts) {
    const auto now = clock_();
    // Zero attempts marks a new wait, so one object serves many in turn.
    if (attempts == 0) {
        started_ = now;
    }
    if (now - started_ >= kTimeout) {
        return false;
    }
    std::this_thread::sleep_for(kNap);
    return true;
}

} // namespace tv::prefs
