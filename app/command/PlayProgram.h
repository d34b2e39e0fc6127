#pragma once

#include "app/command/PlayOptions.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace tv::app {

// The window's program, installed beside this one: `play` runs there, so `run`, `autoplay` and `kit` start
// without mapping the window, drawing and font libraries.
class PlayProgram {
public:
    static constexpr const char* kName = "tarmacvane-play";
    // Where the running program's own path is read.
    static constexpr const char* kSelf = "/proc/self/exe";

    // The window's program in the directory of the program that `self` links to, or nothing, with the reason
    // in `error`, when the link can't be read: the program is never looked for relative to the working
    // directory, where anyone may have put a program of that name.
    static std::optional<std::filesystem::path> Beside(const std::filesystem::path& self, std::string& error);
    // Replaces this process with the window's program, given the same arguments. Returns only when it cannot
    // be started: says why on stderr and returns 2.
    static int Exec(const PlayOptions& options, int argc, char** argv);
    // The same with the running program's link, the program and the stream named; for the tests.
    static int Exec(const std::filesystem::path& self, int argc, char** argv, std::ostream& err);
    static int ExecProgram(const std::filesystem::path& program, int argc, char** argv, std::ostream& err);
};

} // namespace tv::app
