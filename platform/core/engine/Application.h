#pragma once

#include <string>

namespace tv::core {

// The application as game code sees it: quitting and opening web or store pages.
class Application {
public:
    // Quits at the end of the frame, after every behaviour's OnApplicationQuit.
    static void Quit();
    // Records the address (headless there is no browser) and writes it to the debug log.
    static void OpenURL(const std::string& url);
    static bool isPaused();
};

} // namespace tv::core
