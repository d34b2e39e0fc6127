#pragma once

#include "app/PlayOptions.h"

#include <filesystem>
#include <ostream>

namespace tv::app {

// The window's program, installed beside this one: `play` runs there, so `run`, `autoplay` and `kit` start
// without mapping the window, drawing and font libraries.
class PlayProgram {
public:
    static constexpr const char* kName = "tarmacvane-play";

    // The window's program in the directory of the running program.
    static std::filesystem::path Beside();
    // Replaces this process with the window's program, given the same arguments. Returns only when it cannot
    // be started: says why on stderr and returns 2.
    static int Exec(const PlayOptions& options, int argc, char** argv);
    // The same with the program and the stream named; for the tests.
    static int Exec(const std::filesystem::path& program, int argc, char** argv, std::ostream& err);
};

} // namespace tv::app
