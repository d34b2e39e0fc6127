/*
 * Opens the SDL window with its GL context and wraps the SDL calls made on it. Opening goes from
 * the cheapest check to the costliest: environment variables, SDL itself, the driver it picked,
 * the window, then the context. Each failure undoes what the earlier steps acquired and leaves its
 * reason in `error`. After success the Window owns all of it, and its destructor shuts SDL down,
 * so two can't overlap.
 */
#include "platform/window/loop/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

namespace tv::window {
namespace {

// SDL falls back to these when it finds no display; for the game that means there is nowhere to show it.
bool HeadlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// Compares the variable's whole value, so a list of drivers doesn't count as asking for one of
// them.
bool AskedForDriver(std::string_view driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked != nullptr && driver == asked;
}

constexpr const char* kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
constexpr const char* kHeadlessHint = "; the headless commands 'run' and 'autoplay' need none";

// The display variables that are set, as "DISPLAY=:0", or empty.
std::string SetDisplayVariables() {
    std::string named;
    for (const char* name : kDisplayVariables) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset. With two set, the text reads "DISPLAY=:0,
        // WAYLAND_DISPLAY=wayland-0".
        if (value != nullptr && *value != '\0') {
            named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
        }
    }
    return named;
}

} // namespace

std::string Window::MissingDisplay() {
    if (!SetDisplayVariables().empty()) {
        return {};
    }
    return std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)") +
           kHeadlessHint;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // Without any display variable SDL could only fall back to a headless driver, and would first probe for
    // a compositor and print its own complaints.
    error = MissingDisplay();
    if (!error.empty()) {
        return nullptr;
    }
    const std::string named = SetDisplayVariables();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL_Init can succeed on a headless driver, so success alone doesn't prove that there is a
    // screen.
    if (driver == nullptr || (HeadlessDriver(driver) && !AskedForDriver(driver))) {
        SDL_Quit();
        error = "no display to open a window on (" + named + " gave none)" + kHeadlessHint;
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With high DPI allowed, the drawable can have more pixels than the requested window size;
    // drawableSize gives the real count.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) {
        // Desktop full screen keeps the display's current mode, so `options.size` doesn't decide
        // the drawn size.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (window == nullptr) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // The interval is set in either case, as the call comes first in the condition. Switching
    // vsync off successfully still gives false, and so does a driver that refuses it.
    const bool vsync = SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0 && options.vsync;
    return std::unique_ptr<Window>(new Window(window, context, options.fullscreen, vsync));
}

Window::Window(SDL_Window* window, void* context, bool fullscreen, bool vsync)
    : window_(window), context_(context), fullscreen_(fullscreen), vsync_(vsync) {}

double Window::refreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0.0;
}

// Reverse order of creation: the context goes before its window, and SDL last.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

glm::ivec2 Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

unsigned int Window::id() const {
    return SDL_GetWindowID(window_);
}

bool Window::Poll(SDL_Event& event) {
    return SDL_PollEvent(&event) != 0;
}

bool Window::Wait(SDL_Event& event, int milliseconds) {
    return SDL_WaitEventTimeout(&event, milliseconds) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

std::string Window::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A std::string can't be built from null, which glGetString returns on an error such as having
    // no current context.
    return name != nullptr ? name : "";
}

} // namespace tv::window
