/*
 * Each frame moves the map camera to the player car's x and z and points it straight down, turned
 * by the car's yaw alone.
 */
#include "racingkit/display/MiniMap.h"

#include "platform/core/objects/Transform.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/vehicle/VehicleControl.h"

namespace tv {

void MiniMap::Update() {
    const VehicleControl* car = AIControl::CurrentVehicle.get();
    if (car == nullptr || !mapPlane || !miniMapCamera) {
        return;
    }
    const glm::vec3 at = car->transform().position();
    // Height is taken from the plane, so the car's own climbs and drops do not move the camera
    // vertically.
    miniMapCamera->setPosition({at.x, mapPlane->position().y + kCameraHeight, at.z});
    miniMapCamera->setEulerAngles({90.0f, car->transform().eulerAngles().y, 0.0f});
}

} // namespace tv
