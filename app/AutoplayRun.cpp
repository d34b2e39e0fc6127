/*
 * Plays the game from the menus to a failed mission and back by simulated input, as an automatic
 * check with an exit status. Run takes the steps in a fixed order, since each starts from the
 * state the one before it leaves. Most steps pass RunUntil a condition that both steers and tests,
 * with a time limit. A step that cannot go on returns false, normally through fail, whose stored
 * reason Run prints. cruiseAlong_ carries the aim point on the ring road from step to step.
 */
#include "app/AutoplayRun.h"

#include "app/GameSession.h"
#include "app/MenuRoad.h"
#include "app/Pilot.h"
#include "app/QuitSignals.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "platform/packages/car/CarController.h"
#include "scenes/SceneTable.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace tv::app {
namespace {

using scenes::GamePlayLayout;

GamePlayManager* Manager() {
    return core::FindObjectOfType<GamePlayManager>();
}

bool Shown(const core::Ref<core::GameObject>& object) {
    return object && object->activeInHierarchy();
}

int Coins() {
    return CoinBalance::Get();
}

// Mission numbers start at 1 and the table at 0, so mission 4 reads entry 3; an entry of 0
// checkpoints means parking. The range test must come before the lookup, and a number outside 1 to
// 10 counts as a checkpoint mission.
bool IsParkingMission(int number) {
    return number >= 1 && number <= 10 &&
           GamePlayLayout::kCheckpoints[static_cast<std::size_t>(number - 1)] == 0;
}

// Every checkpoint of the chains, then every finish, switched on or not. The scene builds them all up front,
// so they are found once per mission rather than searched for every frame.
std::vector<core::Ref<core::GameObject>> AllGates() {
    std::vector<core::Ref<core::GameObject>> gates;
    for (CheckPoints* gate : core::FindObjectsOfType<CheckPoints>(true)) {
        gates.emplace_back(gate->gameObject());
    }
    // Finishes go in after the checkpoints because NextGate takes the first active entry: a finish
    // is chosen only when no checkpoint is active. The tag test keeps parking spots, which are
    // DestinationPoints too, out of the list.
    for (DestinationPoint* end : core::FindObjectsOfType<DestinationPoint>(true)) {
        if (end->CompareTag("Finish")) {
            gates.emplace_back(end->gameObject());
        }
    }
    return gates;
}

// The next gate of the running checkpoint chain: the active checkpoint, else the active finish.
core::GameObject* NextGate(const std::vector<core::Ref<core::GameObject>>& gates) {
    for (const core::Ref<core::GameObject>& gate : gates) {
        if (Shown(gate)) {
            return gate.get();
        }
    }
    return nullptr;
}

// A mission of the kind is still open (not yet completed since the results were last cleared).
bool AnyOpen(bool parking) {
    // A missing manager or mission manager counts as nothing open, which playMissions takes as
    // that kind being satisfied.
    const GamePlayManager* gpm = Manager();
    if (gpm == nullptr || !gpm->Mm) {
        return false;
    }
    for (const auto& [position, completed] : gpm->Mm->missionStatus) {
        // The map's key is a position from 0, while IsParkingMission expects a number from 1.
        if (!completed && IsParkingMission(position + 1) == parking) {
            return true;
        }
    }
    return false;
}

// The last open mission was completed: every result is cleared, and offers come again only after the
// player gets out of the car and in again.
bool OffersStartOver() {
    const GamePlayManager* gpm = Manager();
    return gpm != nullptr && gpm->Mm && gpm->Mm->missions.size() == gpm->Mm->originalMissionList.size();
}

// Unlike AllGates, this search leaves out objects that are switched off, so a spot must be active
// to be found.
DestinationPoint* ParkingSpot() {
    for (DestinationPoint* end : core::FindObjectsOfType<DestinationPoint>()) {
        if (end->CompareTag("Parked")) {
            return end;
        }
    }
    return nullptr;
}

} // namespace

AutoplayRun::AutoplayRun(RunOptions options, std::ostream& out, std::ostream& err, Watch watch)
    : options_(std::move(options)), out_(out), err_(err), watch_(std::move(watch)) {}

// The coin balance goes into every note, so the timeline shows which step a payment arrived in.
void AutoplayRun::note(Pilot& pilot, const std::string& what) {
    pilot.session().timeline().Note(pilot.session().now(), "step",
                                    fmt::format("{} (coins {})", what, Coins()));
}

// Returns false so that a step can end with "return fail(...)". A later call replaces the stored
// reason, so callers of walkIntoCar just pass its false on and keep the more exact message.
bool AutoplayRun::fail(Pilot& pilot, const std::string& why) {
    failure_ = why;
    note(pilot, why);
    return false;
}

// Returns 2 when the session does not open or the watcher refuses it, 1 when a step or the quit
// fails, the signal's own status after an interruption, and 0 when all steps succeed.
int AutoplayRun::Run() {
    // Declared before the session, so it is destroyed after it and covers the session's whole
    // life.
    const QuitSignals signals;
    auto session = GameSession::Open(options_, out_, err_);
    if (!session) {
        return 2;
    }
    // The watcher is optional and gets the session after it opens but before it starts, so it can
    // attach itself before play begins.
    if (watch_ && !watch_(*session)) {
        return 2;
    }
    session->Start(0);
    Pilot pilot(*session, options_.seconds);
    struct Step {
        const char* name;
        bool (AutoplayRun::*play)(Pilot&);
    };
    static constexpr Step kSteps[] = {
        {"reach the driving scene through the menus", &AutoplayRun::reachTheDrivingScene},
        {"get into a car", &AutoplayRun::getIntoACar},
        {"drift for coins", &AutoplayRun::driftForCoins},
        {"complete a checkpoint and a parking mission", &AutoplayRun::playMissions},
        {"fail a mission", &AutoplayRun::failMission},
        {"go back to the main menu", &AutoplayRun::backToTheMenu}};
    const Step* stopped = nullptr;
    // The first step to return false ends the play, as the later ones would begin in the wrong
    // place.
    for (const Step& step : kSteps) {
        if (!(this->*step.play)(pilot)) {
            stopped = &step;
            break;
        }
    }
    if (stopped == nullptr) {
        note(pilot, "autoplay finished");
    } else {
        // Causes from outside are tested first: a signal, a quit or spent time also makes the
        // running step fail, and its own message would hide the real reason.
        const std::string why = GameSession::interrupted()    ? "a quit signal arrived"
                                : session->engine().hasQuit() ? "the game was quit"
                                : pilot.timedOut()            ? "the simulated time ran out"
                                : failure_.empty()            ? "it did not succeed"
                                                              : failure_;
        note(pilot, fmt::format("autoplay stopped at \"{}\": {}", stopped->name, why));
        err_ << fmt::format("tarmacvane: autoplay stopped at \"{}\": {}\n", stopped->name, why);
    }
    // The session is quit after a stopped run as well. A failed quit returns 1 even when a signal
    // arrived, because it is tested first.
    if (!session->Quit(err_)) {
        return 1;
    }
    if (GameSession::interrupted()) {
        return QuitSignals::ExitStatus();
    }
    return stopped == nullptr ? 0 : 1;
}

bool AutoplayRun::reachTheDrivingScene(Pilot& pilot) {
    return menuRoad(pilot).ToTheDrivingScene();
}

bool AutoplayRun::backToTheMenu(Pilot& pilot) {
    return menuRoad(pilot).BackToTheMenu();
}

// The road reports through note and fail, so trouble in the menus reaches failure_ like that of
// any other step. The callbacks hold the pilot by reference, so the road must not outlive it.
MenuRoad AutoplayRun::menuRoad(Pilot& pilot) {
    return MenuRoad(
        pilot, [this, &pilot](const std::string& what) { note(pilot, what); },
        [this, &pilot](const std::string& why) { return fail(pilot, why); });
}

bool AutoplayRun::getIntoACar(Pilot& pilot) {
    note(pilot, "walk to the parked car");
    GamePlayManager* gpm = Manager();
    if (gpm == nullptr || !gpm->lm || !gpm->human) {
        return fail(pilot, "the driving scene has no manager, level manager or character");
    }
    // The start car the menus chose is the one shown.
    const auto& startCars = gpm->lm->startCars;
    // The first start car is only the fallback; if several are shown, the last one in the list
    // wins.
    core::GameObject* car = startCars.empty() ? nullptr : startCars.front().get();
    for (const auto& start : startCars) {
        if (Shown(start)) {
            car = start.get();
        }
    }
    if (car == nullptr) {
        return fail(pilot, "no start car is shown");
    }
    if (!walkIntoCar(pilot, *car)) {
        return false;
    }
    note(pilot, "got in through the get-in button");
    return true;
}

bool AutoplayRun::walkIntoCar(Pilot& pilot, core::GameObject& car) {
    GamePlayManager* gpm = Manager();
    // The condition steers the character towards the car each time it is tested, and ends when the
    // get-in prompt shows.
    const bool reached = pilot.RunUntil(
        [&] {
            pilot.WalkTowards(car.transform().position());
            return Shown(gpm->intract1);
        },
        30.0);
    // The stick is centred whether or not the prompt came; otherwise the character would go on
    // walking past the car.
    pilot.Stick({0.0f, 0.0f});
    pilot.Wait(0.1);
    if (!reached || !pilot.Tap("GetInButton")) {
        return fail(pilot, "the get-in prompt did not come by the car");
    }
    pilot.Wait(0.5);
    // A successful tap shows only that the button was pressed, so the player's car is checked as
    // well.
    if (gpm->playerCar() == nullptr) {
        return fail(pilot, "the get-in button did not put the player in a car");
    }
    return true;
}

bool AutoplayRun::getOutAndInAgain(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    note(pilot, "every mission is done and the offers start over: get out and in again");
    if (!pilot.Tap("GetOutButton")) {
        return fail(pilot, "the get-out button could not be tapped");
    }
    pilot.Wait(0.5);
    // The car is no longer at its starting place, so the walk back aims at the object left behind
    // by getting out, not at a start car.
    core::GameObject* parked = gpm->tempdummy.get();
    if (parked == nullptr) {
        return fail(pilot, "getting out left no parked car");
    }
    if (!walkIntoCar(pilot, *parked)) {
        return false;
    }
    note(pilot, "back in the car");
    return true;
}

void AutoplayRun::cruise(Pilot& pilot, const GamePlayManager& gpm) {
    // Laps of the ring road, aiming a little ahead of the car.
    const glm::vec3 at = gpm.player->transform().position();
    glm::vec3 target = GamePlayLayout::RingPoint(cruiseAlong_);
    // Distance is measured on the ground plane, ignoring height. With the aim at 40 along the ring
    // and the car 12 away, the aim moves to 50; it moves at most one step of 10 per call.
    if (glm::length(glm::vec2(target.x - at.x, target.z - at.z)) < 15.0f) {
        cruiseAlong_ += 10.0f;
        target = GamePlayLayout::RingPoint(cruiseAlong_);
    }
    pilot.DriveTowards(target, 70.0f);
}

bool AutoplayRun::driftForCoins(Pilot& pilot) {
    note(pilot, "drift mode on; drive the ring and slide through the corners");
    if (!pilot.Tap("DriftModeButton")) {
        return fail(pilot, "the drift-mode button could not be tapped");
    }
    // Read before the driving starts, so that any rise above it counts as a drift that paid.
    const int before = Coins();
    GamePlayManager* gpm = Manager();
    const bool paid = pilot.RunUntil(
        [&] {
            cruise(pilot, *gpm);
            packages::CarController* car = gpm->playerCar();
            // Pull the hand brake for a moment whenever the ring turns under a fast car.
            const float turn = std::abs(std::remainder(
                GamePlayLayout::RingHeading(cruiseAlong_) - car->transform().eulerAngles().y, 360.0f));
            // The remainder wraps the heading difference into -180 to 180. A ring heading of 350
            // against a car heading of 10 gives 340, wrapped to -20, so a turn of 20, which is
            // under 30 and leaves the brake off.
            pilot.Hold("HandbrakeButton", car->speed > 45.0f && turn > 30.0f);
            return Coins() > before;
        },
        120.0);
    // Released after a timeout too, so the brake is not still held in whatever runs next.
    pilot.Hold("HandbrakeButton", false);
    if (!paid) {
        return fail(pilot, "no drift paid out");
    }
    note(pilot, "a drift paid out");
    return true;
}

// Keeps the car circling until an offer is on screen, then returns with it still being driven;
// callers release the drive buttons before they answer.
bool AutoplayRun::waitForOffer(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    return pilot.RunUntil(
        [&] {
            cruise(pilot, *gpm);
            return gpm->Mm && gpm->Mm->acceptButton &&
                   gpm->Mm->acceptButton->gameObject().activeInHierarchy() && Shown(gpm->missionPanel);
        },
        90.0);
}

bool AutoplayRun::playMissions(Pilot& pilot) {
    // One mission of each kind, except a kind of which no mission is left open; an offer of a kind already
    // done is declined while the other kind waits.
    std::map<bool, bool> done{{false, false}, {true, false}};
    // Worked out afresh on each call, because completing a mission changes what is open. The key
    // false stands for checkpoint missions and true for parking.
    const auto satisfied = [&](bool parking) { return done[parking] || !AnyOpen(parking); };
    // Offers draw uniformly from the open missions, so the kind still needed can take a while to come.
    constexpr int kMostOffers = 30;
    // Declined offers count towards the limit of 30 as well, so a run of unwanted offers cannot
    // keep the loop going for ever.
    for (int offers = 0; offers < kMostOffers && !(satisfied(false) && satisfied(true)); ++offers) {
        if (!waitForOffer(pilot)) {
            return fail(pilot, "no mission offer came");
        }
        pilot.ReleaseDriveButtons();
        const int number = GameConstants::activeLevel;
        const bool parking = IsParkingMission(number);
        // After a completed parking mission, for example, another parking offer is turned down and
        // the loop waits for a checkpoint one.
        if (done[parking]) {
            note(pilot, fmt::format("decline mission {}", number));
            pilot.Tap("DeclineMissionButton");
            continue;
        }
        note(pilot, fmt::format("accept mission {} ({})", number, parking ? "parking" : "checkpoints"));
        pilot.Tap("AcceptMissionButton");
        if (!completeMission(pilot, number)) {
            return false;
        }
        done[parking] = true;
        // The cleared results make every mission open again, but done still remembers what was
        // played. Getting out and in matters even when both kinds are done, since failMission
        // needs one more offer.
        if (OffersStartOver() && !getOutAndInAgain(pilot)) {
            return false;
        }
    }
    // Tested again because the loop also ends when its offers are used up.
    if (!(satisfied(false) && satisfied(true))) {
        return fail(pilot, "the offers never brought both a checkpoint and a parking mission");
    }
    return true;
}

// Takes an accepted mission from its objective box through the driving to the completion panel,
// collects the pay and returns to free driving.
bool AutoplayRun::completeMission(Pilot& pilot, int missionNumber) {
    GamePlayManager* gpm = Manager();
    if (!pilot.RunUntil([&] { return Shown(gpm->dialogObj); }, 15.0) || !pilot.Tap("ObjectiveGoButton")) {
        return fail(pilot, "the objective box did not come");
    }
    const bool done = IsParkingMission(missionNumber) ? parkInTheSpot(pilot) : driveCheckpoints(pilot);
    pilot.ReleaseDriveButtons();
    // Driving to the end is not enough: the mission counts as complete only when the panel's
    // no-thanks button shows. The sub-steps return a plain false, and the reason is set here.
    if (!done || !pilot.RunUntil([&] { return Shown(gpm->noThanks); }, 20.0)) {
        return fail(pilot, fmt::format("mission {} was not completed", missionNumber));
    }
    note(pilot, fmt::format("mission {} complete; the panel paid out", missionNumber));
    // The flag is set only by a tap that worked, so if the button is missing this time, the next
    // completed mission tries again.
    if (!doubled_) {
        // A rewarded video doubles the first mission's pay; the reward is paid as the video opens.
        doubled_ = pilot.Tap("DoubleRewardButton");
        pilot.Wait(0.2);
        note(pilot, doubled_ ? "double reward asked for with a rewarded video" : "no double-reward button");
    }
    pilot.Tap("NoThanksButton");
    pilot.Wait(3.5);
    note(pilot, "continue: back to free driving");
    // The aim moves only when the car is within 15 of it, so it is set to this mission's place on
    // the ring instead of staying where cruising stopped before the mission.
    cruiseAlong_ = GamePlayLayout::MissionStart(missionNumber);
    return true;
}

bool AutoplayRun::driveCheckpoints(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    const std::vector<core::Ref<core::GameObject>> all = AllGates();
    int gates = 0;
    core::GameObject* last = nullptr;
    const bool finished = pilot.RunUntil(
        [&] {
            // The finish cut-scene hides the car; the completion panel follows it.
            if (Shown(gpm->levelCompletePanel) || !gpm->player->activeInHierarchy()) {
                return true;
            }
            core::GameObject* gate = NextGate(all);
            // With no gate active, the car is let go and the wait continues; this is not a
            // failure, and the time limit ends it if none appears.
            if (gate == nullptr) {
                pilot.ReleaseDriveButtons();
                return false;
            }
            // Counts changes of gate, not tests: a gate aimed at for hundreds of tests adds one.
            if (gate != last) {
                last = gate;
                ++gates;
            }
            pilot.DriveTowards(gate->transform().position(), 60.0f);
            return false;
        },
        260.0);
    pilot.ReleaseDriveButtons();
    note(pilot, fmt::format("drove through {} gates", gates));
    // The wait for the panel is skipped when the drive itself ran out of time.
    return finished && pilot.RunUntil([&] { return Shown(gpm->levelCompletePanel); }, 15.0);
}

bool AutoplayRun::parkInTheSpot(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    DestinationPoint* spot = ParkingSpot();
    if (spot == nullptr || !spot->parked) {
        return false;
    }
    const glm::vec3 marker = spot->parked->transform().position();
    const bool parked = pilot.RunUntil(
        [&] {
            // Success is the game's own verdict, from the spot or the panel; being close to the
            // marker is not enough.
            if (spot->complete || Shown(gpm->levelCompletePanel)) {
                return true;
            }
            packages::CarController* car = gpm->playerCar();
            const glm::vec3 at = car->transform().position();
            // This flat distance also sets the approach speed, at 1.5 times its value kept within
            // 4 to 40: 20 away gives 30, 2 away gives 3, raised to 4, and 30 away gives 45, cut to
            // 40.
            const float distance = glm::length(glm::vec2(marker.x - at.x, marker.z - at.z));
            // On the spot, gas and steering are let go and the brake is held only while the car
            // still rolls faster than 0.5. The loop then goes on until the game accepts the
            // parking.
            if (distance < 0.9f) {
                pilot.Hold("GasButton", false);
                pilot.Hold("LeftButton", false);
                pilot.Hold("RightButton", false);
                pilot.Hold("BrakeButton", car->speed > 0.5f);
                return false;
            }
            // Come in slower the closer the spot is, so the car stops on it.
            pilot.DriveTowards(marker, std::clamp(distance * 1.5f, 4.0f, 40.0f));
            return false;
        },
        80.0);
    pilot.ReleaseDriveButtons();
    note(pilot, parked ? "parked in the marked spot" : "could not park");
    return parked && pilot.RunUntil([&] { return Shown(gpm->levelCompletePanel); }, 15.0);
}

// Takes whichever kind of mission is offered first, since either can run out of time.
bool AutoplayRun::failMission(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    if (!waitForOffer(pilot)) {
        return fail(pilot, "no mission offer came");
    }
    pilot.ReleaseDriveButtons();
    note(pilot, fmt::format("accept mission {} and let its countdown run out", GameConstants::activeLevel));
    pilot.Tap("AcceptMissionButton");
    if (!pilot.RunUntil([&] { return Shown(gpm->dialogObj); }, 15.0) || !pilot.Tap("ObjectiveGoButton")) {
        return fail(pilot, "the objective box did not come");
    }
    // The condition only watches and presses nothing, so the car is left undriven while the
    // countdown runs.
    const bool failed = pilot.RunUntil([&] { return Shown(gpm->levelFailPanel); }, 300.0);
    if (!failed) {
        return fail(pilot, "the mission did not fail");
    }
    note(pilot, "the countdown ran out: mission failed");
    return true;
}

} // namespace tv::app
