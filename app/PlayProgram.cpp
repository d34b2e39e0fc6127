/*
 * Hands the process over to the window's program by finding it beside the running executable and
 * calling execv, which comes back only on failure.
 */
#include "app/PlayProgram.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>
#include <vector>

namespace tv::app {
namespace {

// The status of a command that cannot run as asked, as for a usage error.
constexpr int kCannotStart = 2;

} // namespace

std::filesystem::path PlayProgram::Beside() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link can't be read, the bare name is left, which execv looks up in the working
    // directory, not on PATH.
    return (error ? std::filesystem::path() : self.parent_path()) / kName;
}

int PlayProgram::Exec(const PlayOptions& /*options*/, int argc, char** argv) {
    return Exec(Beside(), argc, argv, std::cerr);
}

int PlayProgram::Exec(const std::filesystem::path& program, int argc, char** argv, std::ostream& err) {
    std::string path = program.string();
    std::vector<char*> arguments(argv, argv + argc);
    arguments.at(0) = path.data();
    arguments.push_back(nullptr);
    // Exec discards buffered output, so it is written out first.
    std::cout.flush();
    err.flush();
    ::execv(path.c_str(), arguments.data());
    // Saved at once, since the formatting below may change errno.
    const int failure = errno;
    err << fmt::format("tarmacvane: play needs the window's program {} next to this one: {}\n", path,
                       std::strerror(failure));
    return kCannotStart;
}

} // namespace tv::app
