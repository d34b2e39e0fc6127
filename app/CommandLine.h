#pragma once

namespace tv::app {

// Parses the command line and runs the chosen sub-command; returns the process exit status.
class CommandLine {
public:
    static int Main(int argc, char** argv);
};

} // namespace tv::app
