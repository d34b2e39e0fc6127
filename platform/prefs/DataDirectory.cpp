/*
 * Picks the directory for the game's files, makes sure it is usable and opens the preference store
 * inside it. Choose only computes a path from its arguments, Prepare touches the disk, and
 * OpenStore runs the two in that order before handing over to PreferenceStore. Failures travel as
 * text, where an empty string means success.
 */
#include "platform/prefs/DataDirectory.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace tv::prefs {
namespace {

// An unset variable and one set to nothing both come back empty, so Choose falls through to its
// next source in either case.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

DataDirectory::Environment DataDirectory::Environment::FromProcess() {
    return {Variable(kEnvironmentVariable), Variable("XDG_DATA_HOME"), Variable("HOME")};
}

std::filesystem::path DataDirectory::Choose(const std::string& explicitDir, const Environment& environment) {
    if (!explicitDir.empty()) {
        // Taken as given, so a relative option resolves against the working directory.
        return explicitDir;
    }
    if (!environment.dataDir.empty()) {
        return environment.dataDir;
    }
    // The base directory convention ignores a relative XDG_DATA_HOME.
    if (std::filesystem::path xdg = environment.xdgDataHome; xdg.is_absolute()) {
        return xdg / "tarmacvane";
    }
    if (!environment.home.empty()) {
        return std::filesystem::path(environment.home) / ".local" / "share" / "tarmacvane";
    }
    return {};
}

std::string DataDirectory::Prepare(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return fmt::format("No data directory: pass --data-dir or set {} or HOME", kEnvironmentVariable);
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // A directory that already exists is no error here, so repeated starts pass.
    if (error) {
        return fmt::format("Cannot create the data directory {}: {}", directory.string(), error.message());
    }
    if (!std::filesystem::is_directory(directory, error)) {
        return fmt::format("The data directory {} is not a directory", directory.string());
    }
    // Creating files in a directory takes both write and search permission, and an existing
    // directory may lack either.
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
        return fmt::format("Cannot write in the data directory {}: {}", directory.string(),
                           std::strerror(errno));
    }
    return {};
}

PreferenceStore::OpenResult DataDirectory::OpenStore(const std::string& explicitDir,
                                                     const Environment& environment) {
    const std::filesystem::path directory = Choose(explicitDir, environment);
    if (std::string error = Prepare(directory); !error.empty()) {
        // A null store marks the failure; the text from Prepare tells the caller why.
        return {nullptr, std::move(error)};
    }
    return PreferenceStore::Open(directory / kPreferenceFileName);
}

} // namespace tv::prefs
