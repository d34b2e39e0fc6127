/*
 * Swaps in a handler that only stores the signal's number, which the run loops poll, and puts the
 * previous handlers back on destruction.
 */
#include "app/run/QuitSignals.h"

#include <csignal>

namespace tv::app {
namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnQuitSignal(int signal) {
    gReceived = signal;
}

using Handler = void (*)(int);
Handler gPreviousInterrupt = SIG_DFL;
Handler gPreviousTerminate = SIG_DFL;

} // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal from an earlier run does not stop this one.
    gReceived = 0;
    gPreviousInterrupt = std::signal(SIGINT, OnQuitSignal);
    gPreviousTerminate = std::signal(SIGTERM, OnQuitSignal);
}

QuitSignals::~QuitSignals() {
    std::signal(SIGINT, gPreviousInterrupt);
    std::signal(SIGTERM, gPreviousTerminate);
}

int QuitSignals::received() {
    return static_cast<int>(gReceived);
}

} // namespace tv::app
