#pragma once

#include "app/command/PlayOptions.h"

namespace CLI {
class App;
}

namespace tv::app {

// The `play` sub-command's own options: the window's shape, what to watch, the screenshot.
class PlayCommand {
public:
    static CLI::App* Add(CLI::App& cli, PlayOptions& options);
    // "WxH" with both at least 1, or nothing.
    static std::optional<glm::ivec2> ParseSize(const std::string& text);
};

} // namespace tv::app
