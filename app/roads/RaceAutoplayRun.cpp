/*
 * Takes the kit from its menu through a race, or through its menu screens, and turns the outcome
 * into an exit status. Run opens the session and hands it to playTheRoad, which chains level
 * start, countdown and race so that the first step to return false ends the road. cars_ is filled
 * once the level is on and carries each car's last lap count, position and put-back count from
 * frame to frame. The session is quit and saved whether or not the road succeeded.
 */
#include "app/roads/RaceAutoplayRun.h"

#include "app/pilot/Pilot.h"
#include "app/run/GameSession.h"
#include "app/run/QuitSignals.h"
#include "app/sights/KitSights.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AINode.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tv::app {
namespace {

// The pilot keeps to the kit's own bend speed and steers by the player's own path follower, which works
// out the autopilot's steering for every car, the player's included.
constexpr float kCruiseSpeed = 68.0f;
constexpr float kSteerDeadZone = 0.12f;
constexpr double kCountdownSeconds = 10.0;
constexpr double kMenuSettle = 0.5;
constexpr double kLevelLoadSeconds = 10.0;

// How far round the chain a car has come: laps, then the number of its last node in order (nodes are
// numbered along the chain), then closeness to the node it drives to.
std::tuple<int, int, float> Progress(const VehicleControl& car) {
    // A car without a last node counts as node 0, and atoi also gives 0 for a node name that does
    // not begin with a number.
    const AIVehicle& follower = *car.AIVehicle;
    int node = 0;
    if (follower.wrongNode) {
        node = std::atoi(follower.wrongNode->gameObject().name.c_str());
    }
    const float toGo = follower.nextNode && follower.frontPoint
                           ? glm::length(follower.nextNode->position() - follower.frontPoint->position())
                           : 0.0f;
    // Tuples compare from left to right, so laps outrank nodes and nodes outrank distance. The
    // distance is negated to make nearer greater: {1, 40, -3} beats {1, 40, -8}, and both beat {1,
    // 39, -1}.
    return {follower.currentLap, node, -toGo};
}

bool stopped(GameSession& session) {
    return session.engine().hasQuit() || GameSession::interrupted();
}

} // namespace

RaceAutoplayRun::RaceAutoplayRun(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

void RaceAutoplayRun::note(GameSession& session, const std::string& what, const std::string& detail) {
    session.timeline().Note(session.now(), what, detail);
}

// Returns false so that a caller can end its step with `return fail(...)`. A later call replaces
// the reason, and Run reports the one that stands at the end.
bool RaceAutoplayRun::fail(GameSession& session, const std::string& why) {
    failure_ = why;
    note(session, "step", why);
    return false;
}

int RaceAutoplayRun::Run() {
    // Declared before the session so that it is destroyed after it: the signal handlers stay in
    // place until the session is gone.
    const QuitSignals signals;
    auto session = GameSession::Open(options_, out_, err_);
    if (!session) {
        return 2;
    }
    const auto menu = session->engine().scenes().buildIndexOf(SceneNames::kKitMenu);
    if (!menu) {
        err_ << "tarmacvane: the build has no kit menu\n";
        return 2;
    }
    session->Start(*menu);
    Pilot pilot(*session, options_.seconds);
    const bool ok = playTheRoad(*session, pilot);
    const std::string what = options_.road.empty() ? "race autoplay" : "kit autoplay";
    // A signal makes the wait loops give up and can leave a reason such as a level that did not
    // come, so it is tested before failure_. The general text covers the steps that return false
    // without calling fail.
    const std::string why = GameSession::interrupted() ? "a quit signal arrived"
                            : failure_.empty()         ? "the race did not finish"
                                                       : failure_;
    note(*session, "step", ok ? what + " finished" : fmt::format("{} stopped: {}", what, why));
    if (!ok) {
        err_ << fmt::format("tarmacvane: {} stopped: {}\n", what, why);
    }
    // A failed save gives 1 even after a signal; the signal's status is returned only once the
    // store has been saved.
    if (!session->Quit(err_)) {
        return 1;
    }
    if (GameSession::interrupted()) {
        return QuitSignals::ExitStatus();
    }
    return ok ? 0 : 1;
}

bool RaceAutoplayRun::playTheRoad(GameSession& session, Pilot& pilot) {
    KitSights kit(
        pilot, [this, &session](const std::string& what) { note(session, "step", what); },
        [this, &session](const std::string& why) { return fail(session, why); });
    session.RunFor(kMenuSettle);
    if (options_.road == "kit") {
        return kit.Settings() && kit.Showroom() && kit.Erase();
    }
    // Any road other than "kit" and "kit-level2" runs level 1, the empty one included.
    const int level = options_.road == "kit-level2" ? 2 : 1;
    return startTheLevel(session, pilot, level) && countDown(session) && race(session, pilot);
}

bool RaceAutoplayRun::startTheLevel(GameSession& session, Pilot& pilot, int level) {
    for (const std::string& button :
         {std::string("PlayButton"), "Level" + std::to_string(level), std::string("StartButton")}) {
        if (!pilot.Tap(button)) {
            return fail(session,
                        fmt::format("the kit menu's {} could not be tapped: {}", button, pilot.missed()));
        }
        note(session, "click", button);
        session.RunFor(kMenuSettle);
    }
    const char* scene = level == 1 ? SceneNames::kKitRace1 : SceneNames::kKitRace2;
    // The limit is in simulated time, so a slow machine does not use it up sooner.
    const double end = session.now() + kLevelLoadSeconds;
    while (core::SceneManager::GetActiveScene().name != scene) {
        if (stopped(session) || session.now() >= end) {
            return fail(session, fmt::format("the level {} did not come", scene));
        }
        session.Step();
    }
    for (VehicleControl* car : core::FindObjectsOfType<VehicleControl>()) {
        // noteLaps and Progress dereference AIVehicle without a test, so only cars that have one
        // may enter the list. The position is stored now because notePutBacks measures the first
        // frame's move from it; from the default origin, a car starting 50 units away would count
        // as put back.
        if (car->AIVehicle) {
            cars_.push_back({car, 0, car->transform().position()});
        }
    }
    return !cars_.empty() || fail(session, "the level has no cars");
}

bool RaceAutoplayRun::countDown(GameSession& session) {
    GameUI* ui = GameUI::manage.get();
    if (ui == nullptr || !ui->panels.gameStart.startTimeUI) {
        return false;
    }
    const ui::Text& count = *ui->panels.gameStart.startTimeUI;
    // The text already on show is the starting point and gets no line of its own; only later
    // changes are noted.
    std::string shown = count.text;
    const double end = session.now() + kCountdownSeconds;
    // Both conditions are needed: the race may be on before the word has been read, and waiting
    // for "START" as well gets that last count onto the timeline.
    while (!ui->gameStarted || shown != "START") {
        if (stopped(session) || session.now() >= end) {
            return false;
        }
        session.Step();
        notePutBacks(session);
        if (count.gameObject().activeInHierarchy() && count.text != shown) {
            shown = count.text;
            note(session, "count", shown);
        }
    }
    return true;
}

bool RaceAutoplayRun::race(GameSession& session, Pilot& pilot) {
    GameUI* ui = GameUI::manage.get();
    const VehicleControl* player = AIControl::CurrentVehicle.get();
    if (player == nullptr) {
        return false;
    }
    bool finished = false;
    // The cap is measured on the session's clock, so the time spent in the menu, the level load
    // and the countdown counts towards it too.
    while (session.now() < options_.seconds && !stopped(session)) {
        if (!finished) {
            driveThePlayersCar(pilot);
        }
        // Each frame is stepped first and examined afterwards. The frame hook comes after
        // notePutBacks, so a car it moves is compared with its old position in the next frame.
        session.Step();
        noteLaps(session);
        notePutBacks(session);
        if (eachRaceFrame_) {
            eachRaceFrame_();
        }
        if (!finished && ui->gameFinished) {
            finished = true;
            // Nothing presses or releases the drive buttons after this frame, so those still held
            // from the last driven frame are let go here.
            for (const char* name : {"AccelButton", "BackButton", "LeftButton", "RightButton"}) {
                pilot.Hold(name, false);
            }
            notePlaces(session);
            note(session, "step", "the autopilot drives every car on");
        }
        // The end of the race and the end of the run are separate: the first may come from another
        // car's lap, and the loop then goes on until the player's car has its own two laps.
        if (finished && player->AIVehicle->currentLap >= kPlayerLaps) {
            notePutBackCounts(session);
            return true;
        }
    }
    notePutBackCounts(session);
    return false;
}

void RaceAutoplayRun::driveThePlayersCar(Pilot& pilot) {
    const VehicleControl* car = AIControl::CurrentVehicle.get();
    // While the car is not in player mode, as on the autopilot, the buttons are left alone.
    if (car == nullptr || car->vehicleMode != VehicleMode::Player) {
        return;
    }
    const AIVehicle& follower = *car->AIVehicle;
    // A negative AIAccel is the follower asking to slow down, which here means brake on and
    // accelerator off. On a straight at 70 neither pedal is held, and the car rolls until it is
    // below 68.
    const bool bend = follower.AIAccel < 0.0f;
    pilot.Hold("AccelButton", !bend && car->speed < kCruiseSpeed);
    pilot.Hold("BackButton", bend);
    // Every button is set in every driven frame, so a change of direction also releases the
    // opposite side. A steer of -0.3 holds left, 0.3 holds right and 0.05 holds neither, which
    // keeps small corrections from flicking the buttons.
    pilot.Hold("LeftButton", follower.AISteer < -kSteerDeadZone);
    pilot.Hold("RightButton", follower.AISteer > kSteerDeadZone);
}

void RaceAutoplayRun::noteLaps(GameSession& session) {
    for (Car& car : cars_) {
        const AIVehicle& follower = *car.control->AIVehicle;
        if (follower.currentLap != car.laps) {
            car.laps = follower.currentLap;
            note(session, "lap",
                 fmt::format("{} lap {} in {:.2f} s (best {:.2f} s)", car.control->gameObject().name,
                             car.laps, follower.playerLastTime, follower.playerBestTime));
        }
    }
}

void RaceAutoplayRun::notePutBacks(GameSession& session) {
    for (Car& car : cars_) {
        const glm::vec3 at = car.control->transform().position();
        if (glm::length(at - car.at) > kPutBackJump) {
            ++car.putBacks;
            note(session, "put back", car.control->gameObject().name);
        }
        // Updated in every frame, jump or not, so that the distance spans one frame only. Skipping
        // frames would add up ordinary driving until it passed kPutBackJump.
        car.at = at;
    }
}

void RaceAutoplayRun::notePutBackCounts(GameSession& session) {
    std::string counts;
    for (const Car& car : cars_) {
        counts +=
            fmt::format("{}{} {}", counts.empty() ? "" : ", ", car.control->gameObject().name, car.putBacks);
    }
    note(session, "put backs", counts);
}

void RaceAutoplayRun::notePlaces(GameSession& session) {
    std::vector<const VehicleControl*> order;
    for (const Car& car : cars_) {
        order.push_back(car.control);
    }
    // Greater progress sorts first, and the stable sort leaves level cars in the order of cars_.
    std::stable_sort(order.begin(), order.end(), [](const VehicleControl* a, const VehicleControl* b) {
        return Progress(*a) > Progress(*b);
    });
    std::string places;
    for (std::size_t i = 0; i < order.size(); ++i) {
        places += fmt::format("{}{}. {}", i == 0 ? "" : ", ", i + 1, order[i]->gameObject().name);
    }
    note(session, "finish", places);
}

} // namespace tv::app
