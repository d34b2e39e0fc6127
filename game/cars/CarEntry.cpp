#include "game/cars/CarEntry.h"

#include "ads/LogHelper.h"
#include "game/cameras/ChaseCameraPlaces.h"
#include "game/cars/CarComponents.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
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

void CarEntry::GetIn(GamePlayManager& gpm) {
    if (!gpm.tempplayer) {
        core::Debug::LogWarning("GetIn: no car to get into yet");
        return;
    }
    if (gpm.playerCar() != nullptr) {
        core::Debug::LogWarning("GetIn: the player already drives");
        return;
    }
    gpm.player = gpm.tempplayer;
    gpm.player->SetActive(true);
    gpm.fuelCheck = true;
    if (gpm.trafficCar && gpm.trafficCar->GetComponent<packages::VehicleMarker>() != nullptr) {
        gpm.trafficCar->SetActive(false);
        if (auto* selected = gpm.trafficCar->GetComponent<carSelected>()) {
            selected->activeCar = false;
        }
    }
    core::Transform& car = gpm.player->transform();
    gpm.getPostionOut = car.Find("Get Out Pos");
    core::SetActive(gpm.intract1, false);
    packages::CarController* controller = gpm.playerCar();
    if (controller != nullptr) {
        controller->setFuelTank(1.0f);
    }
    gpm.CC = gpm.player->GetComponent<CarComponents>();
    if (gpm.tempdummy) {
        car.setLocalPosition(gpm.tempdummy->transform().localPosition());
        car.setLocalRotation(gpm.tempdummy->transform().localRotation());
        if (auto* selected = gpm.tempdummy->GetComponent<carSelected>()) {
            selected->activeCar = false;
            selected->CarLastUsedFuel = true;
        }
        gpm.tempdummy->SetActive(false);
    }
    core::SetActive(gpm.human, false);
    core::SetActive(gpm.tpsCanvas, false);
    core::SetActive(gpm.raceCanvas, true);
    core::SetActive(gpm.TPSCam, false);
    core::SetActive(gpm.mainCam, true);
    packages::CarCamera* chase = gpm.chaseCamera();
    if (chase != nullptr) {
        chase->SetTarget(controller);
    }
    core::Transform* part = car.FindChildByLayer(GamePlayManager::kHiddenWhileDrivingLayer);
    gpm.particles = part != nullptr ? &part->gameObject() : nullptr;
    core::SetActive(gpm.particles, false);
    placeCameraForTrafficCar(gpm);
    if (controller != nullptr) {
        controller->audioType = packages::EngineAudioMode::OneSource;
    }
    if (gpm.DSM) {
        gpm.DSM->carController = controller;
    }
    GameConstants::speedMeterCheck = true;
    if (gpm.lm) {
        core::SetActive(gpm.lm->missionManager, true);
        gpm.lm->attachParkingCamera(*gpm.player);
    }
    if (gpm.TC) {
        gpm.TC->NewCar();
    }
    StartDriving(gpm, controller);
}

void CarEntry::StartDriving(GamePlayManager& gpm, packages::CarController* car) {
    if (gpm.Mm) {
        gpm.Mm->startmission();
    }
    if (car != nullptr) {
        car->StartEngine();
        car->UpdateBehaviour();
    }
    LogHelper::LogSceneEvent("_CarEnterBtn_Clicked");
}

void CarEntry::placeCameraForTrafficCar(GamePlayManager& gpm) {
    packages::CarCamera* chase = gpm.chaseCamera();
    if (!gpm.trafficCar) {
        if (chase != nullptr) {
            ChaseCameraPlaces::PlaceBehindParkedCar(*chase);
        }
        return;
    }
    if (gpm.trafficCar->GetComponent<packages::VehicleMarker>() == nullptr) {
        return;
    }
    gpm.player->transform().setLocalPosition(gpm.trafficCar->transform().localPosition());
    gpm.player->transform().setLocalRotation(gpm.trafficCar->transform().localRotation());
    if (chase != nullptr) {
        ChaseCameraPlaces::PlaceBehindTrafficCar(ChaseCameraPlaces::Road::GetInButton,
                                                 GameConstants::activeCarTEMP, *chase);
    }
}

void CarEntry::GetOut(GamePlayManager& gpm) {
    packages::CarController* controller = gpm.playerCar();
    if (controller == nullptr || gpm.player == gpm.human) {
        core::Debug::LogWarning("GetOut: the player is not in a car");
        return;
    }
    gpm.fuelCheck = false;
    core::SetActive(gpm.missionPanel, false);
    core::SetActive(gpm.intract1, false);
    core::Transform& car = gpm.player->transform();
    if (gpm.tempdummy) {
        if (auto* selected = gpm.tempdummy->GetComponent<carSelected>()) {
            selected->activeCar = false;
        }
    }
    gpm.trafficCar = nullptr;
    if (gpm.tempdummy) {
        gpm.tempdummy->SetActive(true);
        gpm.tempdummy->transform().setLocalPosition(car.localPosition());
        gpm.tempdummy->transform().setLocalRotation(car.localRotation());
    }
    if (gpm.human) {
        gpm.human->transform().setPosition(car.position() - glm::vec3(0.0f, 0.0f, kStepOutBehind));
        gpm.human->transform().setRotation(car.rotation());
    }
    StopDriving(gpm, *controller);
    gpm.player->SetActive(false);
    core::SetActive(gpm.human, true);
    core::SetActive(gpm.tpsCanvas, true);
    core::SetActive(gpm.raceCanvas, false);
    core::SetActive(gpm.TPSCam, true);
    core::SetActive(gpm.mainCam, false);
    BackOnFoot(gpm);
    core::SetActive(gpm.particles, true);
    LogHelper::LogSceneEvent("_CarExitBtn_Clicked");
}

void CarEntry::StopDriving(GamePlayManager& gpm, packages::CarController& car) {
    GameConstants::speedMeterCheck = false;
    if (gpm.DSM) {
        gpm.DSM->EndRunningDrift();
    }
    car.KillEngine();
    car.audioType = packages::EngineAudioMode::Off;
    car.UpdateBehaviour();
}

void CarEntry::BackOnFoot(GamePlayManager& gpm) {
    gpm.player = gpm.human;
    if (gpm.Mm) {
        gpm.Mm->stopmission();
    }
    if (gpm.lm) {
        core::SetActive(gpm.lm->missionManager, false);
    }
    if (gpm.TC) {
        gpm.TC->NewCar();
    }
}

} // namespace tv
