#pragma once

#include "app/command/RunOptions.h"

#include <ostream>

namespace tv::app {

// Runs the game without a window on a fixed frame time: opens the preference store, attaches the analytics
// output, starts at the first scene of the build (or at the options' start scene) and prints the timeline.
// Quitting saves the store.
class HeadlessRun {
public:
    HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err);

    // 0 after a clean run; 1 when the final save failed; 2 when the data directory or the analytics file
    // can't be used; 128 + the signal's number after a quit signal (the game still quits and saves).
    int Run();

private:
    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace tv::app
