#include "app/play/PlayRun.h"

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "app/QuitSignals.h"
#include "app/play/SpritePalette.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngFile.h"
#include "platform/window/Window.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace tv::app {
namespace {

// The longest frame the wall clock may hand the engine: a window dragged or a machine stalled for longer
// resumes as if only this much had passed.
constexpr float kLongestFrame = 0.25f;
// How long a paused game waits for the window's next event before looking again.
constexpr int kPausedWaitMilliseconds = 100;

} // namespace

int PlayRun::Start(const PlayOptions& options, int /*argc*/, char** /*argv*/) {
    return PlayRun(options, std::cout, std::cerr).Run();
}

PlayRun::PlayRun(PlayOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

PlayRun::~PlayRun() = default;

bool PlayRun::openWindow(GameSession& session) {
    window::WindowOptions shape;
    shape.size = options_.screenSize;
    shape.fullscreen = options_.fullscreen;
    shape.vsync = !options_.screenshot;
    std::string error;
    window_ = window::GameWindow::Open(session.engine(), shape, error);
    if (!window_) {
        err_ << "tarmacvane: " << error << "\n";
        return false;
    }
    SpritePalette::Apply(window_->capture());
    return true;
}

int PlayRun::Run() {
    // Without any display the run stops before its timeline begins.
    if (const std::string missing = window::Window::MissingDisplay(); !missing.empty()) {
        err_ << "tarmacvane: " << missing << "\n";
        return 2;
    }
    const QuitSignals signals;
    if (options_.autoplay) {
        AutoplayRun watched(options_.run, out_, err_, [this](GameSession& session) {
            if (!openWindow(session)) {
                return false;
            }
            session.setFrameObserver([this, &session] {
                if (!afterFrame(session)) {
                    session.engine().RequestQuit();
                }
            });
            return true;
        });
        const int status = watched.Run();
        // A screenshot ends the road early on purpose; only its own outcome counts then.
        if (options_.screenshot) {
            return screenshotFailed_ ? 2 : 0;
        }
        return status;
    }
    auto session = GameSession::Open(options_.run, out_, err_);
    if (!session) {
        return 2;
    }
    int start = 0;
    if (options_.race) {
        const core::SceneRegistry& scenes = session->engine().scenes();
        if (scenes.sceneCount() <= kFirstRaceLevel ||
            scenes.nameOf(kFirstRaceLevel) == SceneNames::kKitMenu) {
            err_ << "tarmacvane: this build has no race level of the racing kit\n";
            return 2;
        }
        start = kFirstRaceLevel;
    }
    if (!openWindow(*session)) {
        return 2;
    }
    return playFree(*session, start);
}

int PlayRun::playFree(GameSession& session, int buildIndex) {
    using Clock = std::chrono::steady_clock;
    core::Engine& engine = session.engine();
    window_->PumpEvents();
    session.Start(buildIndex);
    auto last = Clock::now();
    while (!engine.hasQuit() && !GameSession::interrupted()) {
        if (engine.applicationPaused() && !options_.screenshot) {
            // Like a phone app in the background, the game runs no frames until the player comes back.
            if (!window_->PumpEvents(kPausedWaitMilliseconds)) {
                break;
            }
            last = Clock::now();
            continue;
        }
        if (options_.screenshot) {
            engine.Step(options_.run.frameTime);
        } else {
            const auto now = Clock::now();
            const float elapsed = std::chrono::duration<float>(now - last).count();
            last = now;
            engine.Step(std::clamp(elapsed, 0.0f, kLongestFrame));
        }
        if (!afterFrame(session)) {
            break;
        }
    }
    if (!session.Quit(err_)) {
        return 1;
    }
    if (GameSession::interrupted()) {
        return QuitSignals::ExitStatus();
    }
    return screenshotFailed_ ? 2 : 0;
}

bool PlayRun::afterFrame(GameSession& session) {
    if (!window_->PumpEvents()) {
        return false;
    }
    window_->Draw();
    if (options_.screenshot && session.now() + 1e-9 >= options_.screenshotAt) {
        std::string error;
        if (!window::PngFile::Write(*options_.screenshot, window_->Screenshot(), error)) {
            err_ << "tarmacvane: the screenshot can't be written: " << error << "\n";
            screenshotFailed_ = true;
        } else {
            session.timeline().Note(session.now(), "screenshot", *options_.screenshot);
        }
        return false;
    }
    window_->Present();
    return true;
}

} // namespace tv::app
