#include "game/cars/CarEntry.h"

#include "analytics/LogHelper.h"
#include "game/cameras/ChaseCameraPlaces.h"
#include "game/cars/CarComponents.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DriftScoreManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "state/GameConstants.h"

#include <glm/glm.hpp>

namespace tv {

namespace {

// Getting out puts the character this far behind the car along the world z axis.
constexpr float kStepOutBehind = 4.0f;

} // namespace

void CarEntry::GetIn(packages::CarController* driven, const Parts& parts) {
    const Driver& driver = parts.driver;
    if (!parts.tempplayer) {
        core::Debug::LogWarning("GetIn: no car to get into yet");
        return;
    }
    if (driven != nullptr) {
        core::Debug::LogWarning("GetIn: the player already drives");
        return;
    }
    driver.player = parts.tempplayer;
    driver.player->SetActive(true);
    parts.driving = true;
    // Only a traffic car with a marker is hidden here. The reference is kept, because
    // placeCameraForTrafficCar still reads its pose further down.
    if (parts.trafficCar && parts.trafficCar->GetComponent<packages::VehicleMarker>() != nullptr) {
        parts.trafficCar->SetActive(false);
        if (auto* selected = parts.trafficCar->GetComponent<carSelected>()) {
            selected->activeCar = false;
        }
    }
    core::Transform& car = driver.player->transform();
    parts.getPostionOut = car.Find("Get Out Pos");
    core::SetActive(parts.intract1, false);
    packages::CarController* controller = driver.player->GetComponent<packages::CarController>();
    if (controller != nullptr) {
        controller->setFuelTank(1.0f);
    }
    parts.CC = driver.player->GetComponent<CarComponents>();
    if (parts.tempdummy) {
        car.setLocalPosition(parts.tempdummy->transform().localPosition());
        car.setLocalRotation(parts.tempdummy->transform().localRotation());
        if (auto* selected = parts.tempdummy->GetComponent<carSelected>()) {
            selected->activeCar = false;
            selected->CarLastUsedFuel = true;
        }
        parts.tempdummy->SetActive(false);
    }
    core::SetActive(driver.human, false);
    core::SetActive(parts.tpsCanvas, false);
    core::SetActive(parts.raceCanvas, true);
    core::SetActive(parts.TPSCam, false);
    core::SetActive(parts.mainCam, true);
    if (parts.chase != nullptr) {
        parts.chase->SetTarget(controller);
    }
    // Kept in `parts.particles` so that GetOut can switch the same object on again.
    core::Transform* part = car.FindChildByLayer(kHiddenWhileDrivingLayer);
    parts.particles = part != nullptr ? &part->gameObject() : nullptr;
    core::SetActive(parts.particles, false);
    placeCameraForTrafficCar(parts);
    if (controller != nullptr) {
        controller->audioType = packages::EngineAudioMode::OneSource;
    }
    if (driver.DSM) {
        driver.DSM->carController = controller;
    }
    GameConstants::speedMeterCheck = true;
    // The mission manager object is switched on before StartDriving calls startmission; BackOnFoot
    // mirrors this by stopping the missions before switching it off.
    if (driver.lm) {
        core::SetActive(driver.lm->missionManager, true);
        driver.lm->attachParkingCamera(*driver.player);
    }
    if (driver.TC) {
        driver.TC->NewCar();
    }
    StartDriving(driver, controller);
}

void CarEntry::StartDriving(const Driver& driver, packages::CarController* car) {
    if (driver.Mm) {
        driver.Mm->startmission();
    }
    // Both callers set the car's `audioType` before coming here, so UpdateBehaviour runs with the
    // new mode in place. A null car skips the engine, but the missions start and the entry is
    // still reported.
    if (car != nullptr) {
        car->StartEngine();
        car->UpdateBehaviour();
    }
    LogHelper::LogSceneEvent("_CarEnterBtn_Clicked");
}

// There are three cases: without a traffic car the camera takes the parked-car place; a traffic
// car without a marker leaves both pose and camera alone; a marked one gives the player's car its
// pose, even when there is no chase camera, and picks the camera place by number.
void CarEntry::placeCameraForTrafficCar(const Parts& parts) {
    packages::CarCamera* chase = parts.chase;
    if (!parts.trafficCar) {
        if (chase != nullptr) {
            ChaseCameraPlaces::PlaceBehindParkedCar(*chase);
        }
        return;
    }
    if (parts.trafficCar->GetComponent<packages::VehicleMarker>() == nullptr) {
        return;
    }
    parts.driver.player->transform().setLocalPosition(parts.trafficCar->transform().localPosition());
    parts.driver.player->transform().setLocalRotation(parts.trafficCar->transform().localRotation());
    if (chase != nullptr) {
        ChaseCameraPlaces::PlaceBehindTrafficCar(ChaseCameraPlaces::Road::GetInButton,
                                                 GameConstants::activeCarTEMP, *chase);
    }
}

void CarEntry::GetOut(packages::CarController* driven, const Parts& parts) {
    const Driver& driver = parts.driver;
    // Both tests are needed to rule out the character itself, since the code below moves and
    // deactivates `driver.player` as the car.
    if (driven == nullptr || driver.player == driver.human) {
        core::Debug::LogWarning("GetOut: the player is not in a car");
        return;
    }
    parts.driving = false;
    core::SetActive(parts.missionPanel, false);
    core::SetActive(parts.intract1, false);
    // Bound to the car's transform now, so it stays on the car whatever `driver.player` refers to
    // later.
    core::Transform& car = driver.player->transform();
    if (parts.tempdummy) {
        if (auto* selected = parts.tempdummy->GetComponent<carSelected>()) {
            selected->activeCar = false;
        }
    }
    // Forgotten here so that the next GetIn does not take this car's pose over that of a parked
    // one.
    parts.trafficCar = nullptr;
    if (parts.tempdummy) {
        parts.tempdummy->SetActive(true);
        parts.tempdummy->transform().setLocalPosition(car.localPosition());
        parts.tempdummy->transform().setLocalRotation(car.localRotation());
    }
    if (driver.human) {
        // The offset ignores the car's heading: a car at z 10 puts the character at z 6 whichever
        // way it faces.
        driver.human->transform().setPosition(car.position() - glm::vec3(0.0f, 0.0f, kStepOutBehind));
        driver.human->transform().setRotation(car.rotation());
    }
    StopDriving(driver, *driven);
    // Must come before BackOnFoot: after it `driver.player` is the character, and this line would
    // hide that instead of the car.
    driver.player->SetActive(false);
    core::SetActive(driver.human, true);
    core::SetActive(parts.tpsCanvas, true);
    core::SetActive(parts.raceCanvas, false);
    core::SetActive(parts.TPSCam, true);
    core::SetActive(parts.mainCam, false);
    BackOnFoot(driver);
    // Its car is already inactive, so this only makes the part ready to show when the car is next
    // activated.
    core::SetActive(parts.particles, true);
    LogHelper::LogSceneEvent("_CarExitBtn_Clicked");
}

void CarEntry::StopDriving(const Driver& driver, packages::CarController& car) {
    GameConstants::speedMeterCheck = false;
    if (driver.DSM) {
        driver.DSM->EndRunningDrift();
    }
    car.KillEngine();
    car.audioType = packages::EngineAudioMode::Off;
    car.UpdateBehaviour();
}

void CarEntry::BackOnFoot(const Driver& driver) {
    // The switch comes first so that NewCar, at the end, runs with the character as the player.
    driver.player = driver.human;
    if (driver.Mm) {
        driver.Mm->stopmission();
    }
    if (driver.lm) {
        core::SetActive(driver.lm->missionManager, false);
    }
    if (driver.TC) {
        driver.TC->NewCar();
    }
}

} // namespace tv
