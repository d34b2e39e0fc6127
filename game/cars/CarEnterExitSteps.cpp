/*
 * Hooks the game's own bookkeeping onto the get-in and get-out events of the enter/exit add-on.
 * Awake subscribes and OnDestroy unsubscribes, using the listener numbers kept in between. Getting
 * in switches the player first, then updates the camera, traffic, scoring and missions, and ends
 * in the start step shared with CarEntry. Getting out runs CarEntry's two shared leaving steps and
 * shows again the part that getting in hid.
 */
#include "game/cars/CarEnterExitSteps.h"

#include "analytics/LogHelper.h"
#include "game/cameras/ChaseCameraPlaces.h"
#include "game/cars/CarEntry.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarEnterExit.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "state/GameConstants.h"

namespace tv {

void CarEnterExitSteps::Awake() {
    // An add-on assigned in the scene wins; the lookup on the same object is only the fallback.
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
    // The add-on can be gone before this object is, hence the check before its events are touched.
    if (addOn) {
        addOn->onGetIn.RemoveListener(getInListener_);
        addOn->onGetOut.RemoveListener(getOutListener_);
    }
}

void CarEnterExitSteps::OnGetIn(packages::CarController& vehicle) {
    if (!gpm) {
        return;
    }
    // Driver holds references, so assigning `driver.player` through this const local changes the
    // object it refers to, not a copy.
    const CarEntry::Driver driver = gpm->driver();
    core::GameObject& car = vehicle.gameObject();
    driver.player = &car;
    core::Transform* part = car.transform().FindChildByLayer(CarEntry::kHiddenWhileDrivingLayer);
    // Remembered for OnGetOut and replaced on each entry, becoming null when the car has no such
    // part, so a previous car's part is never shown by mistake.
    hiddenPart = part != nullptr ? &part->gameObject() : nullptr;
    if (hiddenPart) {
        hiddenPart->SetActive(false);
    }
    placeCamera(vehicle);
    // The add-on itself has made the body dynamic, enabled the controller and detached the car.
    vehicle.audioType = packages::EngineAudioMode::OneSource;
    // NewCar runs after the player has been switched, the same order as in CarEntry.
    if (driver.TC) {
        driver.TC->NewCar();
    }
    if (driver.DSM) {
        driver.DSM->carController = &vehicle;
    }
    GameConstants::speedMeterCheck = true;
    if (driver.lm) {
        core::SetActive(driver.lm->missionManager, true);
    }
    if (auto* selected = car.GetComponent<carSelected>()) {
        selected->carSelect();
    }
    if (driver.lm) {
        driver.lm->attachParkingCamera(car);
    }
    CarEntry::StartDriving(driver, &vehicle);
}

void CarEnterExitSteps::placeCamera(packages::CarController& vehicle) const {
    packages::CarCamera* chase = gpm->chaseCamera();
    if (chase == nullptr) {
        return;
    }
    // The camera place follows the number on the car's own marker, whereas the get-in button takes
    // it from `GameConstants::activeCarTEMP`.
    if (const auto* marker = vehicle.GetComponentInParent<packages::VehicleMarker>()) {
        ChaseCameraPlaces::PlaceBehindTrafficCar(ChaseCameraPlaces::Road::EnterExitAddOn, marker->carNumber,
                                                 *chase);
    } else {
        ChaseCameraPlaces::PlaceBehindParkedCar(*chase);
    }
}

void CarEnterExitSteps::OnGetOut(packages::CarController& vehicle) {
    if (!gpm) {
        return;
    }
    const CarEntry::Driver driver = gpm->driver();
    // The engine and drift are wound up while `player` is still the car; BackOnFoot then hands the
    // role to the character.
    CarEntry::StopDriving(driver, vehicle);
    CarEntry::BackOnFoot(driver);
    if (hiddenPart) {
        hiddenPart->SetActive(true);
    }
    LogHelper::LogSceneEvent("_CarExitBtn_Clicked");
}

} // namespace tv
