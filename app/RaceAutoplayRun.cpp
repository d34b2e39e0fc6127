/*
 * Plays one race of the racing kit through its menu and touch buttons and notes what happens on
 * the session's timeline. Run opens the session and takes it through three stages that must come
 * in this order: startTheFirstLevel taps through the menu and fills cars_, countDown waits for the
 * start, and race drives the player's car to the finish. Each stage steps the simulation itself,
 * gives up with false on a time limit or a quit, and relies on what the stage before it found.
 * Between frames the note methods compare cars_ with the live cars.
 */
#include "app/RaceAutoplayRun.h"

#include "app/GameSession.h"
#include "app/QuitSignals.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "racingkit/AIControl.h"
#include "racingkit/AINode.h"
#include "racingkit/AIVehicle.h"
#include "racingkit/GameUI.h"
#include "racingkit/VehicleControl.h"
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
// An AISteer up to this size holds neither direction button: -0.05 goes straight on, 0.3 holds the
// right one.
constexpr float kSteerDeadZone = 0.12f;
// Longest simulated wait for the start once the level is up.
constexpr double kCountdownSeconds = 10.0;
constexpr double kMenuSettle = 0.5;
constexpr double kLevelLoadSeconds = 10.0;
// A car that moved further than this in one frame was put back on the track: no car drives that fast.
constexpr float kPutBackJump = 5.0f;

// How far round the chain a car has come: laps, then the number of its last node in order (nodes are
// numbered along the chain), then closeness to the node it drives to.
std::tuple<int, int, float> Progress(const VehicleControl& car) {
    const AIVehicle& follower = *car.AIVehicle;
    // Stays 0 for a car with no last node; atoi also gives 0 for a name that doesn't begin with a
    // number.
    int node = 0;
    if (follower.wrongNode) {
        node = std::atoi(follower.wrongNode->gameObject().name.c_str());
    }
    const float toGo = follower.nextNode && follower.frontPoint
                           ? glm::length(follower.nextNode->position() - follower.frontPoint->position())
                           : 0.0f;
    // The distance is negated so that nearer compares greater: on the same lap and node, 3 units
    // to go gives -3 and beats -10.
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

// Returns 2 when the session doesn't open or has no kit menu, 1 when quitting fails or the race
// isn't finished, the signal's own status after an interruption, and 0 otherwise.
int RaceAutoplayRun::Run() {
    // Declared before the session, so it is destroyed after it and covers the session's whole
    // life.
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
    // The chain stops at the first stage that fails, so race never runs with an empty cars_ or
    // before the start.
    const bool ok = startTheFirstLevel(*session) && countDown(*session) && race(*session);
    note(*session, "step",
         ok                           ? "race autoplay finished"
         : GameSession::interrupted() ? "race autoplay stopped: a quit signal arrived"
                                      : "race autoplay stopped: the race did not finish");
    // A failed Quit outranks both the signal's status and the result of the race.
    if (!session->Quit(err_)) {
        return 1;
    }
    if (GameSession::interrupted()) {
        return QuitSignals::ExitStatus();
    }
    return ok ? 0 : 1;
}

bool RaceAutoplayRun::startTheFirstLevel(GameSession& session) {
    session.RunFor(kMenuSettle);
    // A button can be tapped only once its panel shows, so the menu gets time before the first tap
    // and after each one: 4 waits of 0.5 s, 2 simulated seconds in all.
    for (const char* button : {"PlayButton", "Level1", "StartButton"}) {
        if (!finger_.Tap(button)) {
            note(session, "step",
                 fmt::format("the kit menu's {} could not be tapped: {}", button, finger_.missed()));
            return false;
        }
        note(session, "click", button);
        session.RunFor(kMenuSettle);
    }
    const double end = session.now() + kLevelLoadSeconds;
    while (core::SceneManager::GetActiveScene().name != SceneNames::kKitRace1) {
        if (stopped(session) || session.now() >= end) {
            return false;
        }
        session.Step();
    }
    // Only cars with an AIVehicle are kept, which is why the other methods use
    // car.control->AIVehicle without a test. The position stored here is what the first
    // notePutBacks measures from.
    for (VehicleControl* car : core::FindObjectsOfType<VehicleControl>()) {
        if (car->AIVehicle) {
            cars_.push_back({car, 0, car->transform().position()});
        }
    }
    return !cars_.empty();
}

bool RaceAutoplayRun::countDown(GameSession& session) {
    GameUI* ui = GameUI::manage.get();
    if (ui == nullptr || !ui->panels.gameStart.startTimeUI) {
        return false;
    }
    const ui::Text& count = *ui->panels.gameStart.startTimeUI;
    // The text already there is the baseline and gets no note; changes to it do, while the text is
    // visible.
    std::string shown = count.text;
    const double end = session.now() + kCountdownSeconds;
    // Both signs are needed: the kit's own flag and "START" seen on screen, so the last count is
    // noted before race begins.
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

bool RaceAutoplayRun::race(GameSession& session) {
    GameUI* ui = GameUI::manage.get();
    const VehicleControl* player = AIControl::CurrentVehicle.get();
    if (player == nullptr) {
        return false;
    }
    bool finished = false;
    // The limit is compared with the session's clock itself, so the time spent in the menu and the
    // countdown counts against it.
    while (session.now() < options_.seconds && !stopped(session)) {
        // The buttons are set before the step so that the coming frame already sees them.
        if (!finished) {
            driveThePlayersCar(session);
        }
        session.Step();
        noteLaps(session);
        notePutBacks(session);
        if (!finished && ui->gameFinished) {
            finished = true;
            // The fingers would otherwise stay down on the buttons after the player's part is
            // over.
            for (const char* name : {"AccelButton", "BackButton", "LeftButton", "RightButton"}) {
                finger_.Hold(name, false);
            }
            notePlaces(session);
            note(session, "step", "the autopilot drives every car on");
        }
        // The finish alone doesn't end the run: the player's car must also have its laps counted.
        // noteLaps has run by then, so the last lap is on the timeline.
        if (finished && player->AIVehicle->currentLap >= kPlayerLaps) {
            notePutBackCounts(session);
            return true;
        }
    }
    notePutBackCounts(session);
    return false;
}

void RaceAutoplayRun::driveThePlayersCar(GameSession&) {
    const VehicleControl* car = AIControl::CurrentVehicle.get();
    if (car == nullptr || car->vehicleMode != VehicleMode::Player) {
        return;
    }
    const AIVehicle& follower = *car->AIVehicle;
    // A negative AIAccel is the follower asking to slow down. The brake then replaces the
    // accelerator; on a straight at 68 or faster neither is held and the car rolls.
    const bool bend = follower.AIAccel < 0.0f;
    finger_.Hold("AccelButton", !bend && car->speed < kCruiseSpeed);
    finger_.Hold("BackButton", bend);
    finger_.Hold("LeftButton", follower.AISteer < -kSteerDeadZone);
    finger_.Hold("RightButton", follower.AISteer > kSteerDeadZone);
}

void RaceAutoplayRun::noteLaps(GameSession& session) {
    for (Car& car : cars_) {
        const AIVehicle& follower = *car.control->AIVehicle;
        // Any change is noted, and storing the new count keeps a lap from being noted again in the
        // next frame.
        if (follower.currentLap != car.laps) {
            car.laps = follower.currentLap;
            note(session, "lap",
                 fmt::format("{} lap {} in {:.2f} s (best {:.2f} s)", car.control->gameObject().name,
                             car.laps, follower.playerLastTime, follower.playerBestTime));
        }
    }
}

// Must run after each step. With frames of 1/60 s the limit of 5 units means 300 units a second,
// but over several skipped frames ordinary driving could add up to a jump.
void RaceAutoplayRun::notePutBacks(GameSession& session) {
    for (Car& car : cars_) {
        const glm::vec3 at = car.control->transform().position();
        if (glm::length(at - car.at) > kPutBackJump) {
            ++car.putBacks;
            note(session, "put back", car.control->gameObject().name);
        }
        // Moved on even after a jump, so one return to the track counts once.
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
    // Sorted from furthest to least far; cars with equal progress keep their order in cars_.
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
