/*
 * Prepares the driving scene in two stages. At scene start it shows one start car and, after a
 * delay, looks up the traffic holder; later MissionManager calls carrerMode to lay out an accepted
 * mission. carrerMode leaves the car kinematic, and rigidBoyReactive or MissionOutcome::Complete
 * releases it again. The object lists are read through byNumber, so a short list or an empty slot
 * skips its step.
 */
#include "game/missions/LevelManager.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/Timer.h"
#include "game/props/RotateAround.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <cstddef>

namespace tv {
namespace {

// The entry for a 1-based number, or null when the number lies outside the list.
core::GameObject* byNumber(const std::vector<core::Ref<core::GameObject>>& list, int number) {
    // Zero has to be caught before the subtraction, because 0 - 1 cast to size_t would be a huge
    // index. In a list of ten, 10 reads index 9 and 11 gives null.
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(number - 1)].get();
}

// Where the parking camera sits on a car: behind, above, looking down a little.
constexpr glm::vec3 kParkingCameraPosition{0.14f, 1.56f, -4.13f};
constexpr glm::vec3 kParkingCameraAngles{20.0f, 0.0f, 0.0f};

} // namespace

void LevelManager::Awake() {
    // The override has to come before carSelection, which reads activeCar to pick the car.
    if (testMode) {
        GameConstants::activeCar = character;
    }
    carSelection();
}

void LevelManager::Start() {
    Invoke("trafficInit", kTrafficLookupDelay, [this] { trafficInit(); });
}

void LevelManager::carSelection() {
    prefs::PlayerPrefs::Save();
    const int car = GameConstants::activeCar;
    // Car 7 shows startCars[6], while 0 or 12 falls back to car 1. If the list is too short for
    // the chosen number, no start car is switched on.
    const int shown = car >= 1 && car <= kChoosableCars ? car : 1;
    if (core::GameObject* startCar = byNumber(startCars, shown)) {
        startCar->SetActive(true);
    }
}

void LevelManager::trafficInit() {
    core::GameObject* holder = core::GameObject::Find("TrafficHolder");
    if (holder == nullptr) {
        // Keeping the scene's own reference lets the missions still hide and show the traffic.
        core::Debug::LogWarning("Traffic : ");
        return;
    }
    traffic = holder;
    core::Debug::Log("Traffic : " + holder->name);
}

void LevelManager::rigidBoyReactive() {
    if (!gpm || !gpm->player) {
        return;
    }
    if (auto* body = gpm->player->GetComponent<physics::Rigidbody>()) {
        body->setIsKinematic(false);
    }
}

void LevelManager::carrerMode(int num) {
    for (const auto& camera : missionCameras) {
        core::SetActive(camera, true);
    }
    if (Timer) {
        Timer->SetActive(true);
        if (auto* countdown = Timer->GetComponent<tv::Timer>()) {
            // Both values are written at each start because the end of a mission leaves the
            // countdown at Timer::kResting, in some cases with stop set.
            countdown->timeLeft = tv::Timer::LevelStartTime(num);
            countdown->stop = false;
        }
    }
    // A number outside 1..10 ends here with the cameras and the countdown already on, but with the
    // level objects, the view and the car untouched.
    if (num < 1 || num > kMissionCount) {
        return;
    }
    if (core::GameObject* level = byNumber(levels, num)) {
        level->SetActive(true);
    }
    if (!gpm) {
        return;
    }
    core::SetActive(gpm->mainCanvas, true);
    core::SetActive(gpm->mainCam, true);
    // The reset comes before the start pose is written, so the pose set below is the one that
    // stands. Without a start point for this mission, the car stays held where the reset left it.
    gpm->resetCar();
    core::GameObject* car = gpm->player.get();
    if (car == nullptr) {
        return;
    }
    // Held at the start point until released, so the car cannot roll off before the countdown is read.
    if (auto* body = car->GetComponent<physics::Rigidbody>()) {
        body->setIsKinematic(true);
    }
    if (core::GameObject* start = byNumber(startingPoints, num)) {
        car->transform().setPosition(start->transform().position());
        car->transform().setRotation(start->transform().rotation());
    }
}

void LevelManager::carSoundOff() {}

void LevelManager::attachParkingCamera(core::GameObject& car) {
    if (!cutsceneParking) {
        return;
    }
    core::Transform& camera = cutsceneParking->transform();
    // Parenting comes first because the position and angles below are local to the car. Calling
    // this again for the same car gives the same placement.
    camera.SetParent(&car.transform());
    if (auto* orbit = cutsceneParking->GetComponent<RotateAround>()) {
        orbit->target = &car;
    }
    camera.setLocalPosition(kParkingCameraPosition);
    camera.setLocalEulerAngles(kParkingCameraAngles);
}

} // namespace tv
