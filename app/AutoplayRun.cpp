#include "app/AutoplayRun.h"

#include "app/GameSession.h"
#include "app/MenuRoad.h"
#include "app/Pilot.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "platform/packages/car/CarController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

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
    return prefs::PlayerPrefs::GetInt(GameConstants::currency, 0);
}

bool IsParkingMission(int number) {
    return number >= 1 && number <= 10 &&
           GamePlayLayout::kCheckpoints[static_cast<std::size_t>(number - 1)] == 0;
}

// The next gate of the running checkpoint chain: the active checkpoint, else the active finish.
core::GameObject* NextGate() {
    if (const auto gates = core::FindObjectsOfType<CheckPoints>(); !gates.empty()) {
        return &gates.front()->gameObject();
    }
    for (DestinationPoint* end : core::FindObjectsOfType<DestinationPoint>()) {
        if (end->CompareTag("Finish")) {
            return &end->gameObject();
        }
    }
    return nullptr;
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

AutoplayRun::AutoplayRun(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

void AutoplayRun::note(Pilot& pilot, const std::string& what) {
    pilot.session().timeline().Note(pilot.session().now(), "step",
                                    fmt::format("{} (coins {})", what, Coins()));
}

int AutoplayRun::Run() {
    std::string error;
    auto session = GameSession::Open(options_, out_, error);
    if (!session) {
        err_ << "tarmacvane: " << error << "\n";
        return 2;
    }
    session->Start(0);
    Pilot pilot(*session, options_.seconds);
    const bool ok = reachTheDrivingScene(pilot) && getIntoACar(pilot) && driftForCoins(pilot) &&
                    playMissions(pilot) && failMission(pilot) && backToTheMenu(pilot);
    note(pilot, ok ? "autoplay finished" : "autoplay stopped: a step did not succeed");
    session->Quit();
    return ok ? 0 : 1;
}

bool AutoplayRun::reachTheDrivingScene(Pilot& pilot) {
    return MenuRoad(pilot, [&](const std::string& what) { note(pilot, what); }).ToTheDrivingScene();
}

bool AutoplayRun::backToTheMenu(Pilot& pilot) {
    return MenuRoad(pilot, [&](const std::string& what) { note(pilot, what); }).BackToTheMenu();
}

bool AutoplayRun::getIntoACar(Pilot& pilot) {
    note(pilot, "walk to the parked car");
    GamePlayManager* gpm = Manager();
    if (gpm == nullptr || !gpm->lm || !gpm->human) {
        return false;
    }
    // The start car the menus chose is the one shown.
    const auto& startCars = gpm->lm->startCars;
    core::GameObject* car = startCars.empty() ? nullptr : startCars.front().get();
    for (const auto& start : startCars) {
        if (Shown(start)) {
            car = start.get();
        }
    }
    if (car == nullptr) {
        return false;
    }
    const bool reached = pilot.RunUntil(
        [&] {
            const glm::vec3 offset = car->transform().position() - gpm->human->transform().position();
            pilot.Stick(glm::normalize(glm::vec2(offset.x, offset.z)));
            return Shown(gpm->intract1);
        },
        30.0);
    pilot.Stick({0.0f, 0.0f});
    pilot.Wait(0.1);
    if (!reached || !pilot.Tap("GetInButton")) {
        return false;
    }
    pilot.Wait(0.5);
    note(pilot, "got in through the get-in button");
    return gpm->playerCar() != nullptr;
}

void AutoplayRun::cruise(Pilot& pilot) {
    // Laps of the ring road, aiming a little ahead of the car.
    GamePlayManager* gpm = Manager();
    const glm::vec3 at = gpm->player->transform().position();
    glm::vec3 target = GamePlayLayout::RingPoint(cruiseAlong_);
    if (glm::length(glm::vec2(target.x - at.x, target.z - at.z)) < 15.0f) {
        cruiseAlong_ += 10.0f;
        target = GamePlayLayout::RingPoint(cruiseAlong_);
    }
    pilot.DriveTowards(target, 70.0f);
}

bool AutoplayRun::driftForCoins(Pilot& pilot) {
    note(pilot, "drift mode on; drive the ring and slide through the corners");
    if (!pilot.Tap("DriftModeButton")) {
        return false;
    }
    const int before = Coins();
    const bool paid = pilot.RunUntil(
        [&] {
            cruise(pilot);
            GamePlayManager* gpm = Manager();
            packages::CarController* car = gpm->playerCar();
            // Pull the hand brake for a moment whenever the ring turns under a fast car.
            const float turn = std::abs(std::remainder(
                GamePlayLayout::RingHeading(cruiseAlong_) - car->transform().eulerAngles().y, 360.0f));
            pilot.Hold("HandbrakeButton", car->speed > 45.0f && turn > 30.0f);
            return Coins() > before;
        },
        120.0);
    pilot.Hold("HandbrakeButton", false);
    note(pilot, paid ? "a drift paid out" : "no drift paid out");
    return paid;
}

bool AutoplayRun::waitForOffer(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    return pilot.RunUntil(
        [&] {
            cruise(pilot);
            return gpm->Mm && gpm->Mm->acceptButton &&
                   gpm->Mm->acceptButton->gameObject().activeInHierarchy() && Shown(gpm->missionPanel);
        },
        90.0);
}

bool AutoplayRun::playMissions(Pilot& pilot) {
    bool checkpointDone = false;
    bool parkingDone = false;
    for (int offers = 0; offers < 12 && !(checkpointDone && parkingDone); ++offers) {
        if (!waitForOffer(pilot)) {
            note(pilot, "no mission offer came");
            return false;
        }
        pilot.ReleaseDriveButtons();
        const int number = GameConstants::activeLevel;
        const bool parking = IsParkingMission(number);
        if ((parking && parkingDone) || (!parking && checkpointDone)) {
            note(pilot, fmt::format("decline mission {}", number));
            pilot.Tap("DeclineMissionButton");
            continue;
        }
        note(pilot, fmt::format("accept mission {} ({})", number, parking ? "parking" : "checkpoints"));
        pilot.Tap("AcceptMissionButton");
        if (!completeMission(pilot, number)) {
            return false;
        }
        (parking ? parkingDone : checkpointDone) = true;
    }
    return checkpointDone && parkingDone;
}

bool AutoplayRun::completeMission(Pilot& pilot, int missionNumber) {
    GamePlayManager* gpm = Manager();
    if (!pilot.RunUntil([&] { return Shown(gpm->dialogObj); }, 15.0) || !pilot.Tap("ObjectiveGoButton")) {
        note(pilot, "the objective box did not come");
        return false;
    }
    const bool done = IsParkingMission(missionNumber) ? parkInTheSpot(pilot) : driveCheckpoints(pilot);
    pilot.ReleaseDriveButtons();
    if (!done || !pilot.RunUntil([&] { return Shown(gpm->noThanks); }, 20.0)) {
        note(pilot, fmt::format("mission {} was not completed", missionNumber));
        return false;
    }
    note(pilot, fmt::format("mission {} complete; the panel paid out", missionNumber));
    if (!doubled_) {
        // A rewarded video doubles the first mission's pay; the reward is paid as the video opens.
        doubled_ = pilot.Tap("DoubleRewardButton");
        pilot.Wait(0.2);
        note(pilot, doubled_ ? "double reward asked for with a rewarded video" : "no double-reward button");
    }
    pilot.Tap("NoThanksButton");
    pilot.Wait(3.5);
    note(pilot, "continue: back to free driving");
    cruiseAlong_ = GamePlayLayout::MissionStart(missionNumber);
    return true;
}

bool AutoplayRun::driveCheckpoints(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    int gates = 0;
    core::GameObject* last = nullptr;
    const bool finished = pilot.RunUntil(
        [&] {
            // The finish cut-scene hides the car; the completion panel follows it.
            if (Shown(gpm->levelCompletePanel) || !gpm->player->activeInHierarchy()) {
                return true;
            }
            core::GameObject* gate = NextGate();
            if (gate == nullptr) {
                pilot.ReleaseDriveButtons();
                return false;
            }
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
            if (spot->complete || Shown(gpm->levelCompletePanel)) {
                return true;
            }
            packages::CarController* car = gpm->playerCar();
            const glm::vec3 at = car->transform().position();
            const float distance = glm::length(glm::vec2(marker.x - at.x, marker.z - at.z));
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

bool AutoplayRun::failMission(Pilot& pilot) {
    GamePlayManager* gpm = Manager();
    if (!waitForOffer(pilot)) {
        return false;
    }
    pilot.ReleaseDriveButtons();
    note(pilot, fmt::format("accept mission {} and let its countdown run out", GameConstants::activeLevel));
    pilot.Tap("AcceptMissionButton");
    if (!pilot.RunUntil([&] { return Shown(gpm->dialogObj); }, 15.0) || !pilot.Tap("ObjectiveGoButton")) {
        return false;
    }
    const bool failed = pilot.RunUntil([&] { return Shown(gpm->levelFailPanel); }, 300.0);
    note(pilot, failed ? "the countdown ran out: mission failed" : "the mission did not fail");
    return failed;
}

} // namespace tv::app
