#pragma once

#include <string>

namespace tv::render {

// What the running device reports about itself. Headless it is a fixed profile (4096 MB, "Headless
// Renderer") so runs repeat; tests and the program's options set other devices.
class SystemInfo {
public:
    static int systemMemorySize(); // megabytes
    static std::string graphicsDeviceName();

    // A negative size is refused with an error.
    static void SetSystemMemorySize(int megabytes);
    static void SetGraphicsDeviceName(std::string name);
};

} // namespace tv::render
