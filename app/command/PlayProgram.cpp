/*
 * Finds the window's program in the directory of the running one and replaces this process with
 * it. The public Exec reads the link at kSelf, Beside turns it into a path, and ExecProgram makes
 * the switch; each failure ends in a message and kCannotStart.
 */
#include "app/command/PlayProgram.h"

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

std::optional<std::filesystem::path> PlayProgram::Beside(const std::filesystem::path& self,
                                                         std::string& error) {
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink(self, failure);
    if (failure || !program.is_absolute()) {
        error = fmt::format("the running program's own path can't be read from {}: {}", self.string(),
                            failure ? failure.message() : "it is not an absolute path");
        return std::nullopt;
    }
    // A link to /opt/game/tarmacvane gives /opt/game/tarmacvane-play.
    return program.parent_path() / kName;
}

// The parsed options are not used, since argv carries the same choices.
int PlayProgram::Exec(const PlayOptions& /*options*/, int argc, char** argv) {
    return Exec(kSelf, argc, argv, std::cerr);
}

int PlayProgram::Exec(const std::filesystem::path& self, int argc, char** argv, std::ostream& err) {
    std::string error;
    const std::optional<std::filesystem::path> program = Beside(self, error);
    if (!program) {
        err << fmt::format("tarmacvane: play needs the window's program {} next to this one, but {}\n", kName,
                           error);
        return kCannotStart;
    }
    return ExecProgram(*program, argc, argv, err);
}

int PlayProgram::ExecProgram(const std::filesystem::path& program, int argc, char** argv, std::ostream& err) {
    std::string path = program.string();
    // execv wants a list ended by a null pointer, with the program's own path in first place.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.at(0) = path.data();
    arguments.push_back(nullptr);
    // Text still in the stream buffers would be lost when the process image is replaced.
    std::cout.flush();
    err.flush();
    ::execv(path.c_str(), arguments.data());
    // Reached only when execv failed; errno is saved before formatting can change it.
    const int failure = errno;
    err << fmt::format("tarmacvane: play needs the window's program {} next to this one: {}\n", path,
                       std::strerror(failure));
    return kCannotStart;
}

} // namespace tv::app
