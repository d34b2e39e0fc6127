#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <filesystem>
#include <string>

namespace tv::prefs {

// Where the game keeps its files: the --data-dir option, else $TARMACVANE_DATA_DIR, else
// $XDG_DATA_HOME/tarmacvane, else ~/.local/share/tarmacvane. The override makes tests and CI hermetic.
class DataDirectory {
public:
    static constexpr const char* kEnvironmentVariable = "TARMACVANE_DATA_DIR";
    static constexpr const char* kPreferenceFileName = "prefs.sqlite3";

    // The variables the choice depends on; empty when unset.
    struct Environment {
        std::string dataDir;
        std::string xdgDataHome;
        std::string home;
        static Environment FromProcess();
    };

    // Empty when nothing names a directory (no option, no variables, no home).
    static std::filesystem::path Choose(const std::string& explicitDir, const Environment& environment);
    // Creates the directory when missing; returns what makes it unusable, empty when files can be written in
    // it.
    static std::string Prepare(const std::filesystem::path& directory);
    // Chooses and prepares the directory and opens the store in it, or says why it cannot.
    static PreferenceStore::OpenResult OpenStore(const std::string& explicitDir,
                                                 const Environment& environment);
};

} // namespace tv::prefs
