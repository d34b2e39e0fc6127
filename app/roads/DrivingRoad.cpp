/*
 * Plays the driving scene by setting the pilot's controls, frame by frame, inside conditions
 * handed to `RunUntil`, so each wait also drives and has a time limit. The public steps share
 * `cruiseAlong_`, the point on the ring the car aims for, which free driving moves on and a
 * completed mission sets anew. `PlayMissions` takes an offer from `WaitForOffer` and hands it to
 * `completeMission`, which picks the checkpoint or the parking drive and then works through the
 * completion panel. `GetIntoACar` has to succeed first, because the later steps use the manager
 * and the player's car without checking for them.
 */
#include "app/roads/DrivingRoad.h"

#include "app/pilot/Pilot.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "platform/packages/car/CarController.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace tv::app {
namespace {

using scenes::GamePlayLayout;

// Looked up afresh on each call, and null when the scene holds no manager.
GamePlayManager* Manager() {
    return core::FindObjectOfType<GamePlayManager>();
}

// An empty reference counts as hidden, so callers can ask about a panel without checking it first.
bool Shown(const core::Ref<core::GameObject>& object) {
    return object && object->activeInHierarchy();
}

int Coins() {
    return CoinBalance::Get();
}

// Mission numbers start at 1 and the table at 0, hence the `- 1`. The range test comes first to
// keep the index inside the table; a number outside 1 to 10 answers false and so is played as a
// checkpoint mission.
bool IsParkingMission(int number) {
    return number >= 1 && number <= 10 &&
           GamePlayLayout::kCheckpoints[static_cast<std::size_t>(number - 1)] == 0;
}

// Every checkpoint of the chains, then every finish, switched on or not. The scene builds them all up front,
// so they are found once per mission rather than searched for every frame.
std::vector<core::Ref<core::GameObject>> AllGates() {
    // Checkpoints go in before finishes because `NextGate` takes the first active entry: a finish
    // that is already switched on must not draw the car away from a checkpoint still to be passed.
    std::vector<core::Ref<core::GameObject>> gates;
    for (CheckPoints* gate : core::FindObjectsOfType<CheckPoints>(true)) {
        gates.emplace_back(gate->gameObject());
    }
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
    const GamePlayManager* gpm = Manager();
    if (gpm == nullptr || !gpm->Mm) {
        return false;
    }
    // `missionStatus` is keyed from 0, so key 4 is mission 5.
    for (const auto& [position, completed] : gpm->Mm->missionStatus) {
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
    // Only the counts are compared: a list as long as the original one is read as refilled, so the
    // question makes sense right after a completion.
    return gpm != nullptr && gpm->Mm && gpm->Mm->missions.size() == gpm->Mm->originalMissionList.size();
}

DestinationPoint* ParkingSpot() {
    for (DestinationPoint* end : core::FindObjectsOfType<DestinationPoint>()) {
        if (end->CompareTag("Parked")) {
            return end;
        }
    }
    return nullptr;
}

} // namespace

void DrivingRoad::note(Pilot&, const std::string& what) {
    note_(what);
}

// Hands back the callback's false, so a step can record the reason and stop in one `return
// fail(...)`.
bool DrivingRoad::fail(Pilot&, const std::string& why) {
    return fail_(why);
}

bool DrivingRoad::GetIntoACar(Pilot& pilot) {
    note(pilot, "walk to the parked car");
    GamePlayManager* gpm = Manager();
    if (gpm == nullptr || !gpm->lm || !gpm->human) {
        return fail(pilot, "the driving scene has no manager, level manager or character");
    }
    // The start car the menus chose is the one shown.
    const auto& startCars = gpm->lm->startCars;
    // The first start car is the fallback when none is shown; if several are shown, the last one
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

bool DrivingRoad::walkIntoCar(Pilot& pilot, core::GameObject& car) {
    GamePlayManager* gpm = Manager();
    bool walking = true;
    // The walk ends on the prompt or as soon as the pilot cannot go on. `reached` is true in both
    // cases, so `walking` has to be checked first to report the right reason.
    const bool reached = pilot.RunUntil(
        [&] {
            walking = pilot.WalkTowards(car.transform().position());
            return Shown(gpm->intract1) || !walking;
        },
        30.0);
    // Lets go of the stick, which would otherwise keep the last direction the walk gave it.
    pilot.Stick({0.0f, 0.0f});
    pilot.Wait(0.1);
    if (!walking) {
        return fail(pilot, pilot.missed());
    }
    if (!reached) {
        return fail(pilot, "the get-in prompt did not come by the car");
    }
    if (!pilot.Tap("GetInButton")) {
        return fail(pilot, pilot.missed());
    }
    pilot.Wait(0.5);
    // A tap that went through does not prove the player got in, so the car itself is checked once
    // the game has had half a second to react.
    if (gpm->playerCar() == nullptr) {
        return fail(pilot, "the get-in button did not put the player in a car");
    }
    return true;
}

bool DrivingRoad::getOutAndInAgain(Pilot& pilot) {
    note(pilot, "every mission is done and the offers start over: get out and in again");
    return GetOut(pilot) && GetBackIn(pilot);
}

bool DrivingRoad::GetOut(Pilot& pilot) {
    if (!pilot.Tap("GetOutButton")) {
        return fail(pilot, pilot.missed());
    }
    pilot.Wait(0.5);
    return true;
}

bool DrivingRoad::GetBackIn(Pilot& pilot) {
    // The car left behind is read from the manager, so this works only after `GetOut`.
    core::GameObject* parked = Manager()->tempdummy.get();
    if (parked == nullptr) {
        return fail(pilot, "getting out left no parked car");
    }
    if (!walkIntoCar(pilot, *parked)) {
        return false;
    }
    note(pilot, "back in the car");
    return true;
}

void DrivingRoad::cruise(Pilot& pilot, const GamePlayManager& gpm) {
    // Laps of the ring road, aiming a little ahead of the car.
    const glm::vec3 at = gpm.player->transform().position();
    glm::vec3 target = GamePlayLayout::RingPoint(cruiseAlong_);
    // Distance is measured on the ground, without height. With the aim at 40 and the car 12 away
    // from that point, the aim moves to 50; if that is still closer than 15, the next frame moves
    // it again. The aim moves at most one step a frame and never back.
    if (glm::length(glm::vec2(target.x - at.x, target.z - at.z)) < 15.0f) {
        cruiseAlong_ += 10.0f;
        target = GamePlayLayout::RingPoint(cruiseAlong_);
    }
    pilot.DriveTowards(target, 70.0f);
}

void DrivingRoad::Cruise(Pilot& pilot) {
    if (const GamePlayManager* gpm = Manager(); gpm != nullptr && gpm->player) {
        cruise(pilot, *gpm);
    }
}

bool DrivingRoad::DriftForCoins(Pilot& pilot) {
    note(pilot, "drift mode on; drive the ring and slide through the corners");
    if (!pilot.Tap("DriftModeButton")) {
        return fail(pilot, pilot.missed());
    }
    // The balance from before the drive is the yardstick: a rise in coins is what counts as a paid
    // drift.
    const int before = Coins();
    GamePlayManager* gpm = Manager();
    const bool paid = pilot.RunUntil(
        [&] {
            cruise(pilot, *gpm);
            packages::CarController* car = gpm->playerCar();
            // Pull the hand brake for a moment whenever the ring turns under a fast car.
            const float turn = std::abs(std::remainder(
                GamePlayLayout::RingHeading(cruiseAlong_) - car->transform().eulerAngles().y, 360.0f));
            pilot.Hold("HandbrakeButton", car->speed > 45.0f && turn > 30.0f);
            return Coins() > before;
        },
        120.0);
    // The drift may pay out while the brake is held; left on, it would drag through the steps that
    // follow.
    pilot.Hold("HandbrakeButton", false);
    if (!paid) {
        return fail(pilot, "no drift paid out");
    }
    note(pilot, "a drift paid out");
    return true;
}

bool DrivingRoad::WaitForOffer(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    // The panel can be active before its button can be pressed, hence the `CanPress` test. The
    // drive buttons are still held on return, so callers release them, and a timeout is left for
    // the caller to report.
    return pilot.RunUntil(
        [&] {
            cruise(pilot, *gpm);
            return gpm->Mm && gpm->Mm->acceptButton &&
                   gpm->Mm->acceptButton->gameObject().activeInHierarchy() && Shown(gpm->missionPanel) &&
                   pilot.CanPress("AcceptMissionButton");
        },
        90.0);
}

bool DrivingRoad::PlayMissions(Pilot& pilot) {
    // One mission of each kind, except a kind of which no mission is left open; an offer of a kind already
    // done is declined while the other kind waits.
    std::map<bool, bool> done{{false, false}, {true, false}};
    const auto satisfied = [&](bool parking) { return done[parking] || !AnyOpen(parking); };
    // Offers draw uniformly from the open missions, so the kind still needed can take a while to come.
    constexpr int kMostOffers = 30;
    // Declined offers count towards the limit too. If two checkpoint missions come before a
    // parking one, the first is played, the second declined and the third played, which ends the
    // loop after three offers.
    for (int offers = 0; offers < kMostOffers && !(satisfied(false) && satisfied(true)); ++offers) {
        if (!WaitForOffer(pilot)) {
            return fail(pilot, "no mission offer came");
        }
        pilot.ReleaseDriveButtons();
        // Read while the offer is still open; the number decides both the answer and how the
        // mission is driven.
        const int number = GameConstants::activeLevel;
        const bool parking = IsParkingMission(number);
        if (done[parking]) {
            note(pilot, fmt::format("decline mission {}", number));
            if (!pilot.Tap("DeclineMissionButton")) {
                return fail(pilot, pilot.missed());
            }
            continue;
        }
        note(pilot, fmt::format("accept mission {} ({})", number, parking ? "parking" : "checkpoints"));
        if (!pilot.Tap("AcceptMissionButton")) {
            return fail(pilot, pilot.missed());
        }
        if (!completeMission(pilot, number)) {
            return false;
        }
        done[parking] = true;
        // Clearing the results reopens both kinds. If no parking mission was open and the last
        // checkpoint mission has just been completed, parking counts as needed again, and the loop
        // goes on once the player is back in the car.
        if (OffersStartOver() && !getOutAndInAgain(pilot)) {
            return false;
        }
    }
    if (!(satisfied(false) && satisfied(true))) {
        return fail(pilot, "the offers never brought both a checkpoint and a parking mission");
    }
    return true;
}

bool DrivingRoad::completeMission(Pilot& pilot, int missionNumber) {
    GamePlayManager* gpm = Manager();
    if (!objective(pilot)) {
        return false;
    }
    const bool done = IsParkingMission(missionNumber) ? parkInTheSpot(pilot) : driveCheckpoints(pilot);
    pilot.ReleaseDriveButtons();
    // The drives return false without a reason of their own, so the failure is named here. The
    // wait is for the no-thanks button, which is tapped last to leave the panel.
    if (!done || !pilot.RunUntil([&] { return Shown(gpm->noThanks); }, 20.0)) {
        return fail(pilot, fmt::format("mission {} was not completed", missionNumber));
    }
    note(pilot, fmt::format("mission {} complete; the panel paid out", missionNumber));
    // Has to come before any tap on the completion panel, which the prompt covers.
    if (!answerTheRatePrompt(pilot)) {
        return false;
    }
    // `doubled_` turns true only when the button was there to tap, so without one the next mission
    // tries again.
    if (!doubled_) {
        // A rewarded video doubles the first mission's pay; the reward is paid as the video opens.
        doubled_ = pilot.TapIfShown("DoubleRewardButton");
        pilot.Wait(0.2);
        note(pilot, doubled_ ? "double reward asked for with a rewarded video" : "no double-reward button");
    }
    if (!pilot.Tap("NoThanksButton")) {
        return fail(pilot, pilot.missed());
    }
    pilot.Wait(3.5);
    note(pilot, "continue: back to free driving");
    // `cruise` only moves its aim on when the car is near it and never looks for the closest
    // point, so an aim from before the mission could send the car back across the map.
    cruiseAlong_ = GamePlayLayout::MissionStart(missionNumber);
    return true;
}

// The rate prompt comes over the completion panel now and then.
bool DrivingRoad::answerTheRatePrompt(Pilot& pilot) {
    if (!Shown(Manager()->rateUsPanel)) {
        return true;
    }
    note(pilot, rate_ ? "the rate prompt: rate the game" : "the rate prompt: later");
    return pilot.Tap(rate_ ? "RateButton" : "RateLaterButton") || fail(pilot, pilot.missed());
}

bool DrivingRoad::objective(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    if (!pilot.RunUntil([&] { return Shown(gpm->dialogObj); }, 15.0)) {
        return fail(pilot, "the objective box did not come");
    }
    return pilot.Tap("ObjectiveGoButton") || fail(pilot, pilot.missed());
}

bool DrivingRoad::driveCheckpoints(Pilot& pilot) {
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
            // With no gate active the car coasts with its buttons released, and the wait goes on
            // until one is switched on or time runs out.
            if (gate == nullptr) {
                pilot.ReleaseDriveButtons();
                return false;
            }
            // The same gate is seen for many frames, so it is counted only when it changes; the
            // finish counts as a gate too.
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
    // The drive can end on the cut-scene, before the panel is up, so the panel gets a wait of its
    // own.
    return finished && pilot.RunUntil([&] { return Shown(gpm->levelCompletePanel); }, 15.0);
}

bool DrivingRoad::parkInTheSpot(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    DestinationPoint* spot = ParkingSpot();
    if (spot == nullptr || !spot->parked) {
        return false;
    }
    const glm::vec3 marker = spot->parked->transform().position();
    const bool parked = pilot.RunUntil(
        [&] {
            if (spot->complete || Shown(gpm->levelCompletePanel)) {
                return true;
            }
            packages::CarController* car = gpm->playerCar();
            const glm::vec3 at = car->transform().position();
            const float distance = glm::length(glm::vec2(marker.x - at.x, marker.z - at.z));
            // On the spot, `DriveTowards` is no longer called, so the buttons it may have left
            // held are let go here. The brake is held until the car is down to 0.5, then the loop
            // waits for the game to accept the parking.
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

bool DrivingRoad::FailMission(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    if (!WaitForOffer(pilot)) {
        return fail(pilot, "no mission offer came");
    }
    pilot.ReleaseDriveButtons();
    note(pilot, fmt::format("accept mission {} and let its countdown run out", GameConstants::activeLevel));
    if (!pilot.Tap("AcceptMissionButton")) {
        return fail(pilot, pilot.missed());
    }
    if (!objective(pilot)) {
        return false;
    }
    // No drive button is held, so the car stays out of the way of the countdown. The failed panel
    // is left open, and `MenuRoad::BackToTheMenu` quits through it when it finds it up.
    const bool failed = pilot.RunUntil([&] { return Shown(gpm->levelFailPanel); }, 300.0);
    if (!failed) {
        return fail(pilot, "the mission did not fail");
    }
    note(pilot, "the countdown ran out: mission failed");
    return true;
}

} // namespace tv::app
