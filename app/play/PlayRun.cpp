/*
 * Runs the game in a window, either for the player or under an AutoplayRun, and turns the outcome
 * into an exit status. Both ways open the session first and then the window, whose frame loop gets
 * observe as its observer. In free play playFree turns that loop itself; on a watched road the
 * road steps the session and the session's frame observer shows each frame. observe leaves its
 * result in the screenshot flags, and screenshotOutcome reads them once the run is over.
 */
#include "app/play/PlayRun.h"

#include "app/play/SpritePalette.h"
#include "app/roads/AutoplayRun.h"
#include "app/run/GameSession.h"
#include "app/run/QuitSignals.h"
#include "platform/window/capture/PngFile.h"
#include "platform/window/loop/FrameLoop.h"
#include "platform/window/loop/GameWindow.h"
#include "platform/window/loop/Window.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

#include <iostream>

namespace tv::app {

int PlayRun::Start(const PlayOptions& options, int /*argc*/, char** /*argv*/) {
    return PlayRun(options, std::cout, std::cerr).Run();
}

PlayRun::PlayRun(PlayOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

// Defined here because the header only forward-declares GameWindow and FrameLoop, and unique_ptr
// needs the whole types to delete them.
PlayRun::~PlayRun() = default;

bool PlayRun::openWindow(GameSession& session) {
    window::WindowOptions shape;
    shape.size = options_.screenSize;
    shape.fullscreen = options_.fullscreen;
    // A screenshot run steps by the fixed frame time, so waiting for the display would only slow
    // it down.
    shape.vsync = !options_.screenshot;
    std::string error;
    window_ = window::GameWindow::Open(session.engine(), shape, error);
    if (!window_) {
        err_ << "tarmacvane: " << error << "\n";
        return false;
    }
    SpritePalette::Apply(window_->capture());
    if (options_.screenshot) {
        loop_ = std::make_unique<window::FrameLoop>(session.engine(), *window_, options_.run.frameTime);
    } else {
        loop_ = std::make_unique<window::FrameLoop>(session.engine(), *window_, window::FrameClock::Steady());
    }
    // The observer keeps a reference to the session, so the loop must not turn or show once the
    // session is gone.
    loop_->setObserver([this, &session] { return observe(session); });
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
        AutoplayRun watched(options_.run, out_, err_, [this, &watched](GameSession& session) {
            if (!openWindow(session)) {
                return false;
            }
            session.setFrameObserver([this, &session, &watched] {
                // A false from either call quits the game, which makes the road's current step
                // fail. The purpose is given only when the picture was written, so a closed window
                // or a failed write is still reported as a stopped autoplay.
                if (!window_->PumpEvents() || !loop_->Show()) {
                    if (screenshotWritten_) {
                        watched.EndOnPurpose("the screenshot is written");
                    }
                    session.engine().RequestQuit();
                }
            });
            return true;
        });
        const int status = watched.Run();
        // A screenshot ends the road early on purpose; only its own outcome counts then.
        return options_.screenshot ? screenshotOutcome() : status;
    }
    auto session = GameSession::Open(options_.run, out_, err_);
    if (!session) {
        return 2;
    }
    const std::optional<int> start = startIndex(session->engine().scenes());
    // The scene is settled first, so a build without it ends the run with 2 before a window opens.
    if (!start || !openWindow(*session)) {
        return 2;
    }
    return playFree(*session, *start);
}

std::optional<int> PlayRun::startIndex(const core::SceneRegistry& scenes) {
    // A named scene wins over the race option; an unknown name returns empty and does not fall
    // back to the start-up screen.
    if (!options_.run.startScene.empty()) {
        const std::optional<int> named = scenes.buildIndexOf(options_.run.startScene);
        if (!named) {
            err_ << "tarmacvane: the scene " << options_.run.startScene << " is not in the build\n";
        }
        return named;
    }
    if (options_.race) {
        // Index 1 exists only from two scenes up, and it is no race level when the kit's menu sits
        // there.
        if (scenes.sceneCount() <= kFirstRaceLevel ||
            scenes.nameOf(kFirstRaceLevel) == SceneNames::kKitMenu) {
            err_ << "tarmacvane: this build has no race level of the racing kit\n";
            return std::nullopt;
        }
        return kFirstRaceLevel;
    }
    return 0;
}

int PlayRun::playFree(GameSession& session, int buildIndex) {
    window_->PumpEvents();
    session.Start(buildIndex);
    while (!session.engine().hasQuit() && !GameSession::interrupted() && loop_->Turn()) {
    }
    // A session that fails to quit gives 1, ahead of the screenshot's outcome or a quit signal's
    // status.
    if (!session.Quit(err_)) {
        return 1;
    }
    if (options_.screenshot) {
        return screenshotOutcome();
    }
    return GameSession::interrupted() ? QuitSignals::ExitStatus() : 0;
}

int PlayRun::screenshotOutcome() const {
    if (screenshotWritten_) {
        return 0;
    }
    // A failed write was already reported in observe, so only a picture that was never tried is
    // explained here.
    if (!screenshotFailed_) {
        // A run that asked for a picture and ends without one has not done what it was asked.
        err_ << fmt::format(
            "tarmacvane: no screenshot was written: {}\n",
            GameSession::interrupted()
                ? "a quit signal arrived first"
                : fmt::format("the run ended at {:.2f} s, before the screenshot's moment {:.2f} s",
                              lastFrameAt_, options_.screenshotAt));
    }
    return GameSession::interrupted() ? QuitSignals::ExitStatus() : 2;
}

bool PlayRun::observe(GameSession& session) {
    lastFrameAt_ = session.now();
    if (screenshotWritten_ || screenshotFailed_) {
        return false; // a watched road may run one more frame while it quits
    }
    // The small margin absorbs rounding in the clock: at 0.9999999999 s a picture asked for at 1.0
    // s is taken now, not a frame later.
    if (!options_.screenshot || session.now() + 1e-9 < options_.screenshotAt) {
        return true;
    }
    std::string error;
    if (!window::PngFile::Write(*options_.screenshot, window_->Screenshot(), error)) {
        err_ << "tarmacvane: the screenshot can't be written: " << error << "\n";
        screenshotFailed_ = true;
    } else {
        session.timeline().Note(session.now(), "screenshot", *options_.screenshot);
        screenshotWritten_ = true;
    }
    return false;
}

} // namespace tv::app
