#pragma once

namespace tv::app {

// While one lives, SIGINT and SIGTERM ask the running game to quit instead of killing the process: the run
// loops see the request, quit the game the way the platform does (the quit events run and the preference
// store is saved) and the program exits with 128 + the signal's number, as a shell expects of an interrupted
// program.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit, or 0.
    static int received();
    // The exit status of a run that quit on a signal.
    static int ExitStatus() { return 128 + received(); }
};

} // namespace tv::app
