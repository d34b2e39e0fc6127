#pragma once

#include "app/command/RunOptions.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace tv::app {

// What the command line asked of a run in a window.
struct PlayOptions {
    RunOptions run;
    bool fullscreen = false;
    glm::ivec2 screenSize{1280, 720};
    // Watch the bots: the autoplay road, or the racing kit's race.
    bool autoplay = false;
    bool race = false;
    // Write the frame at this simulated time as a PNG and quit; the frames then run on the fixed frame time.
    std::optional<std::string> screenshot;
    double screenshotAt = 3.0;
};

} // namespace tv::app
