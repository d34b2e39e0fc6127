#include "game/cars/CarEnterExitSteps.h"

#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "platform/core/Transform.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarEnterExit.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "state/GameConstants.h"

namespace tv {

namespace {

struct CameraPlace {
    int carNumber;
    float distance;
    float height;
};

// The chase camera's place behind each traffic car entered through the add-on.
constexpr CameraPlace kTrafficCameraPlaces[] = {
    {11, 6.5f, 1.51f}, {12, 5.4f, 1.1f}, {13, 7.0f, 1.8f}, {14, 6.1f, 1.51f}, {15, 6.2f, 1.51f},
    {16, 6.2f, 1.4f},  {17, 6.3f, 1.4f}, {18, 6.7f, 1.5f}, {19, 6.0f, 2.5f},  {20, 7.0f, 3.0f},
};
constexpr float kParkedDistance = 6.3f;
constexpr float kParkedHeight = 1.51f;

} // namespace

void CarEnterExitSteps::Awake() {
    if (!addOn) {
        addOn = GetComponent<packages::CarEnterExit>();
    }
    if (!addOn) {
        return;
    }
    // The add-on may outlive these steps; each listener checks that they are still there.
    core::Ref<CarEnterExitSteps> self(this);
    getInListener_ =
        addOn->onGetIn.AddListener([self](packages::CarEnterExit&, packages::CarController& car) {
            if (self) {
                self->OnGetIn(car);
            }
        });
    getOutListener_ =
        addOn->onGetOut.AddListener([self](packages::CarEnterExit&, packages::CarController& car) {
            if (self) {
                self->OnGetOut(car);
            }
        });
}

void CarEnterExitSteps::OnDestroy() {
    if (addOn) {
        addOn->onGetIn.RemoveListener(getInListener_);
        addOn->onGetOut.RemoveListener(getOutListener_);
    }
}

void CarEnterExitSteps::OnGetIn(packages::CarController& vehicle) {
    if (!gpm) {
        return;
    }
    core::GameObject& car = vehicle.gameObject();
    gpm->player = &car;
    core::Transform* part =
        GamePlayManager::FindChildByLayer(car.transform(), GamePlayManager::kHiddenWhileDrivingLayer);
    hiddenPart = part != nullptr ? &part->gameObject() : nullptr;
    if (hiddenPart) {
        hiddenPart->SetActive(false);
    }
    placeCamera(vehicle);
    // The add-on itself has made the body dynamic, enabled the controller and detached the car.
    vehicle.audioType = packages::EngineAudioMode::OneSource;
    if (gpm->TC) {
        gpm->TC->NewCar();
    }
    if (gpm->DSM) {
        gpm->DSM->carController = &vehicle;
    }
    GameConstants::speedMeterCheck = true;
    if (gpm->lm) {
        if (gpm->lm->missionManager) {
            gpm->lm->missionManager->SetActive(true);
        }
    }
    if (auto* selected = car.GetComponent<carSelected>()) {
        selected->carSelect();
    }
    if (gpm->lm) {
        gpm->lm->attachParkingCamera(car);
    }
    if (gpm->Mm) {
        gpm->Mm->startmission();
    }
    vehicle.StartEngine();
    vehicle.UpdateBehaviour();
    GamePlayManager::sendEvent("_CarEnterBtn_Clicked");
}

void CarEnterExitSteps::placeCamera(packages::CarController& vehicle) const {
    packages::CarCamera* chase = gpm->chaseCamera();
    if (chase == nullptr) {
        return;
    }
    const auto* marker = vehicle.GetComponentInParent<packages::VehicleMarker>();
    if (marker == nullptr) {
        chase->distance = kParkedDistance;
        chase->height = kParkedHeight;
        return;
    }
    for (const CameraPlace& place : kTrafficCameraPlaces) {
        if (place.carNumber == marker->carNumber) {
            chase->distance = place.distance;
            chase->height = place.height;
            return;
        }
    }
}

void CarEnterExitSteps::OnGetOut(packages::CarController& vehicle) {
    if (!gpm) {
        return;
    }
    GameConstants::speedMeterCheck = false;
    vehicle.KillEngine();
    vehicle.audioType = packages::EngineAudioMode::Off;
    vehicle.UpdateBehaviour();
    gpm->player = gpm->human;
    if (gpm->Mm) {
        gpm->Mm->stopmission();
    }
    if (gpm->lm && gpm->lm->missionManager) {
        gpm->lm->missionManager->SetActive(false);
    }
    if (gpm->TC) {
        gpm->TC->NewCar();
    }
    if (hiddenPart) {
        hiddenPart->SetActive(true);
    }
    GamePlayManager::sendEvent("_CarExitBtn_Clicked");
}

} // namespace tv
