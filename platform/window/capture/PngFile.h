#pragma once

#include "platform/window/capture/Pixels.h"

#include <optional>
#include <string>

namespace tv::window {

// Reads and writes PNG files (on libpng), for screenshots and the tests that check them.
class PngFile {
public:
    // False, with the reason in `error`, when the file can't be written or the picture is empty.
    static bool Write(const std::string& path, const Pixels& pixels, std::string& error);
    static std::optional<Pixels> Read(const std::string& path, std::string& error);
};

} // namespace tv::window
