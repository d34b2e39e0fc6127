/*
 * Publishes the race scene's hub, then finds the player's car and sets the race camera on it.
 * Awake fills `manage`, while the car waits for Start, where `gpm` must already be wired.
 */
#include "racingkit/ai/AIControl.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "racingkit/display/VehicleCamera.h"
#include "racingkit/vehicle/VehicleControl.h"

namespace tv {

void AIControl::Awake() {
    controlMode = ControlMode::Mobile;
    manage = this;
}

void AIControl::Start() {
    core::GameObject* player = gpm ? gpm() : nullptr;
    VehicleControl* car = player ? player->GetComponent<VehicleControl>() : nullptr;
    // Assigned before the check, so a missing car also clears one left in this static by an
    // earlier scene.
    CurrentVehicle = car;
    if (car == nullptr) {
        core::Debug::LogError("AIControl: the driving-scene manager's player carries no VehicleControl; the "
                              "race camera is not given a car");
        return;
    }
    // A scene without a race camera still gets its CurrentVehicle.
    if (VehicleCamera* camera = VehicleCamera::manage.get()) {
        camera->target = &car->transform();
        camera->cameraSwitchView = car->cameraView.cameraSwitchView;
        camera->distance = car->cameraView.distance;
        camera->height = car->cameraView.height;
        camera->angle = car->cameraView.angle;
    }
}

} // namespace tv
