#pragma once

#include "app/command/PlayOptions.h"
#include "app/command/PlayProgram.h"

namespace tv::app {

// Parses the command line and runs the chosen sub-command; returns the process exit status.
class CommandLine {
public:
    // What `play` does once its options are parsed: the window's program runs the game in a window, the
    // headless program hands the same command line on to the window's program.
    using PlayStarter = int (*)(const PlayOptions& options, int argc, char** argv);

    static int Main(int argc, char** argv, PlayStarter startPlay = &PlayProgram::Exec);
};

} // namespace tv::app
