/*
 * Moves a character between walking and driving, with currentVehicle as the state that tells the
 * two apart. While it is empty, a physics step can refresh targetVehicle, which GetIn without an
 * argument uses. GetIn and GetOut check their refusals before they change anything, so a false
 * return leaves character and car as they were.
 */
#include "platform/packages/car/CarEnterExit.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/bodies/Rigidbody.h"

#include <cmath>
#include <limits>

namespace tv::packages {

bool CarEnterExit::GetIn() {
    return GetIn(targetVehicle.get());
}

bool CarEnterExit::GetIn(CarController* vehicle) {
    if (vehicle == nullptr) {
        core::Debug::LogWarning("CarEnterExit on '" + gameObject().name + "': no vehicle to get into");
        return false;
    }
    if (currentVehicle) {
        core::Debug::LogWarning("CarEnterExit on '" + gameObject().name + "': already driving '" +
                                currentVehicle->gameObject().name + "'");
        return false;
    }
    if (core::GameObject* marker = carPositionMarker.get()) {
        marker->SetActive(false);
    }
    core::GameObject& car = vehicle->gameObject();
    car.SetActive(true);
    car.transform().SetParent(nullptr, true);
    if (physics::Rigidbody* body = vehicle->rigidbody()) {
        body->setIsKinematic(false);
    }
    vehicle->setEnabled(true);
    vehicle->StartEngine();
    if (CarCamera* camera = chaseCamera.get()) {
        camera->SetTarget(vehicle);
    }
    // Set before the onGetIn steps run, so a step already sees the character as driving.
    currentVehicle = vehicle;
    targetVehicle = vehicle;
    gameObject().SetActive(false);
    onGetIn.Invoke(*this, *vehicle);
    return true;
}

bool CarEnterExit::canExit() const {
    const CarController* car = currentVehicle.get();
    // The limit itself still passes: with exitMaxSpeed 15, a car at exactly 15 km/h can be left.
    return car != nullptr && car->speed <= exitMaxSpeed;
}

bool CarEnterExit::GetOut() {
    CarController* car = currentVehicle.get();
    if (car == nullptr) {
        core::Debug::LogWarning("CarEnterExit on '" + gameObject().name + "': not in a car");
        return false;
    }
    if (!canExit()) {
        core::Debug::Log("CarEnterExit on '" + gameObject().name + "': the car is too fast to get out");
        return false;
    }
    car->KillEngine();
    const core::Transform& at = car->transform();
    const glm::vec3 heading = at.forward();
    // Only the turn about the vertical axis is kept, so a tilted car still puts the character down
    // upright; a heading along +x gives atan2(1, 0), 90 degrees.
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    transform().SetPositionAndRotation(at.TransformPoint(exitOffset),
                                       glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    gameObject().SetActive(true);
    // Cleared before the onGetOut steps run, so a step can call GetIn without being refused as
    // already driving.
    currentVehicle.reset();
    onGetOut.Invoke(*this, *car);
    return true;
}

void CarEnterExit::FixedUpdate() {
    if (autoTarget && !currentVehicle) {
        findTarget();
    }
}

void CarEnterExit::findTarget() {
    const glm::vec3 here = transform().position();
    CarController* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (CarController* car : core::FindObjectsOfType<CarController>()) {
        const float d = glm::distance(here, car->transform().position());
        if (car->enabled() && d <= enterDistance && d < best) {
            best = d;
            nearest = car;
        }
    }
    // With no enabled car in reach this empties targetVehicle, even if game code had set it.
    targetVehicle = nearest;
}

} // namespace tv::packages
