#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tv::window {

// How the game's window opens.
struct WindowOptions {
    std::string title = "Tarmac Vane";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    // Off screen: the window is never shown (benchmarks, tests); drawing still happens in full.
    bool hidden = false;
    bool vsync = true;
};

// The one window of the game with its OpenGL ES 3.0 context, on SDL2. Without a display to open it on it
// refuses at once with a clear reason, unless SDL's off-screen driver was asked for by SDL_VIDEODRIVER.
class Window {
public:
    // Null, with the reason in `error`, when there is no display or no OpenGL ES 3.0.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    // Why no window can open when no display variable is set at all, or empty when one is: the check that
    // needs no SDL, so a program can refuse before it starts anything else.
    static std::string MissingDisplay();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of what is drawn, in pixels.
    glm::ivec2 drawableSize() const;
    bool fullscreen() const { return fullscreen_; }
    // Whether the swap waits for the display's refresh: asked for and offered by the driver.
    bool vsync() const { return vsync_; }
    // The display's refresh in frames a second, or 0 when the display does not say.
    double refreshRate() const;
    // SDL's id of the window, which its events carry.
    unsigned int id() const;
    // The next waiting event, if any.
    bool Poll(SDL_Event& event);
    // The next event, waiting for it up to `milliseconds`.
    bool Wait(SDL_Event& event, int milliseconds);
    void Present();
    // The GL renderer's name, as the driver reports it ("llvmpipe ...").
    std::string rendererName() const;

private:
    Window(SDL_Window* window, void* context, bool fullscreen, bool vsync);

    SDL_Window* window_;
    void* context_;
    bool fullscreen_;
    bool vsync_;
};

} // namespace tv::window
