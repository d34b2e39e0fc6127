#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tv::app {

// What the command line asked of a headless run.
struct RunOptions {
    double seconds = 10.0;
    std::uint64_t seed = 1;
    std::optional<std::string> dataDir;   // the preference store lives in prefs.sqlite3 here
    std::optional<std::string> analytics; // one JSON object per event, one per line
    std::string ads;      // fill policies of the simulated ad networks, as AdInventory reads them
    bool offline = false; // the device starts without a network
    float frameTime = 1.0f / 60.0f;
    // The scene a headless run opens first; empty for the first scene of the build.
    std::string startScene;
    // The autoplay's road (AutoplayRoads.h); empty for the default road.
    std::string road;
};

} // namespace tv::app
