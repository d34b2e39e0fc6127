#pragma once

#include "platform/window/capture/Pixels.h"
#include "platform/window/capture/SceneCapture.h"
#include "platform/window/gl/GlRenderer.h"
#include "platform/window/input/InputMapper.h"
#include "platform/window/loop/Window.h"

#include <memory>
#include <string>

namespace tv::core {
class Engine;
}

namespace tv::window {

// The running engine shown in a window and played through it: the window's events reach the engine as input
// before a frame, the screen takes the window's size, and after the frame the scene as captured after
// LateUpdate is drawn.
class GameWindow {
public:
    // Null, with the reason in `error`, when the window or its drawing can't be set up (no display, no
    // OpenGL ES 3.0, no font).
    static std::unique_ptr<GameWindow> Open(core::Engine& engine, const WindowOptions& options,
                                            std::string& error);

    // Before a frame: hands the waiting events to the engine, first waiting up to `waitMilliseconds` for one.
    // False once the player has closed the window.
    bool PumpEvents(int waitMilliseconds = 0);
    // After a frame: draws what it captured, or the advert's cover while a full-screen advert is up.
    void Draw();
    void Draw(const DrawList& list);
    void Present() { window_->Present(); }
    // Waits until the GL has finished the frame, so a timing covers the drawing and not just its queueing.
    void Finish() const;
    // The frame last drawn, as a picture.
    Pixels Screenshot() const { return renderer_->ReadPixels(window_->drawableSize()); }

    // A full-screen advert covers the game: the engine runs paused frames, and a finger lands on the advert.
    bool coveredByAdvert() const;
    // False while the window has lost its focus, as an app in the background.
    bool focused() const { return input_.focused(); }
    // Whether the swap waits for the display's refresh, and the display's refresh (0 when unknown).
    bool vsync() const { return window_->vsync(); }
    double refreshRate() const { return window_->refreshRate(); }
    SceneCapture& capture() { return capture_; }
    // What draws the window's frames, for a caller that records one and gives it to the GL again.
    GlRenderer& renderer() { return *renderer_; }
    InputMapper& input() { return input_; }
    glm::ivec2 size() const { return window_->drawableSize(); }
    unsigned int windowId() const { return window_->id(); }
    // The GL's own name for what draws, as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const { return window_->rendererName(); }

private:
    GameWindow(core::Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<GlRenderer> renderer);
    void matchScreen();
    void handle(const SDL_Event& event, glm::vec2 screen, bool& open);

    core::Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    SceneCapture& capture_;
    InputMapper input_;
};

} // namespace tv::window
