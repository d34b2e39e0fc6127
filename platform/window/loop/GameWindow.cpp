/*
 * Couples a window, a GL renderer and the engine for a frame loop: pump events, run the engine's
 * frame, then draw and present. Every pump first brings the engine's Screen into line with the
 * drawable size, so the coming frame works with current dimensions. While a full-screen advert is
 * up, presses are dropped on the way in and the cover replaces the captured scene on the way out.
 */
#include "platform/window/loop/GameWindow.h"

#include "platform/core/engine/Engine.h"
#include "platform/render/camera/Screen.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/window/loop/AdvertCover.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace tv::window {

std::unique_ptr<GameWindow> GameWindow::Open(core::Engine& engine, const WindowOptions& options,
                                             std::string& error) {
    auto window = Window::Open(options, error);
    if (!window) {
        return nullptr;
    }
    // Creating GL objects needs a current context, which the window has just supplied, so this
    // order can't be swapped.
    auto renderer = GlRenderer::Create(TV_FONT_FILE, error);
    if (!renderer) {
        return nullptr;
    }
    std::unique_ptr<GameWindow> opened(new GameWindow(engine, std::move(window), std::move(renderer)));
    opened->matchScreen();
    return opened;
}

GameWindow::GameWindow(core::Engine& engine, std::unique_ptr<Window> window,
                       std::unique_ptr<GlRenderer> renderer)
    : engine_(engine), window_(std::move(window)), renderer_(std::move(renderer)),
      capture_(engine.system<SceneCapture>()), input_(engine) {}

void GameWindow::matchScreen() {
    // A zero size leaves Screen at its last usable resolution, and the comparison avoids setting
    // an unchanged one on every pump.
    const glm::ivec2 size = window_->drawableSize();
    if (size.x > 0 && size.y > 0 &&
        (size.x != render::Screen::width() || size.y != render::Screen::height() ||
         window_->fullscreen() != render::Screen::fullScreen())) {
        render::Screen::SetResolution(size.x, size.y, window_->fullscreen());
    }
}

bool GameWindow::PumpEvents(int waitMilliseconds) {
    matchScreen();
    // One size serves the whole batch; a resize handled below reaches Screen at the next pump.
    const glm::vec2 screen(window_->drawableSize());
    bool open = true;
    SDL_Event event;
    if (waitMilliseconds > 0 && window_->Wait(event, waitMilliseconds)) {
        handle(event, screen, open);
    }
    while (window_->Poll(event)) {
        handle(event, screen, open);
    }
    input_.SyncDriveButtons();
    return open;
}

void GameWindow::handle(const SDL_Event& event, glm::vec2 screen, bool& open) {
    // A finger that lands on an advert presses nothing of the game under it; one lifting still lets go.
    const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
    if (press && coveredByAdvert()) {
        return;
    }
    // Handle stands first so that events after a close are still processed, while `open` can't
    // turn true again.
    open = input_.Handle(event, screen) && open;
}

bool GameWindow::coveredByAdvert() const {
    const auto* ads = engine_.findSystem<services::MobileAdsService>();
    return ads != nullptr && ads->fullScreenShowing();
}

void GameWindow::Draw() {
    if (coveredByAdvert()) {
        // The lookup needs no null check here because coveredByAdvert has just found the service.
        const double left = engine_.findSystem<services::MobileAdsService>()->fullScreenSecondsLeft();
        Draw(AdvertCover::Of(glm::vec2(window_->drawableSize()), left));
        return;
    }
    Draw(capture_.latest());
}

void GameWindow::Draw(const DrawList& list) {
    renderer_->Draw(list, window_->drawableSize());
}

} // namespace tv::window

namespace tv::window {

void GameWindow::Finish() const {
    glFinish();
}

} // namespace tv::window
