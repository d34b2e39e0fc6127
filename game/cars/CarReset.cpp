/*
 * Stops the body before rewriting the pose, so old motion is not carried into the new place; a car
 * without a rigid body still gets the rest.
 */
#include "game/cars/CarReset.h"

#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/bodies/Rigidbody.h"

#include <glm/glm.hpp>

namespace tv {

namespace {

constexpr glm::vec3 kLift{0.0f, 2.0f, 5.0f};

} // namespace

void CarReset::PutBackOnWheels(packages::CarController& car, core::Transform& pose) {
    if (physics::Rigidbody* body = car.rigidbody()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
        body->ResetCenterOfMass();
        body->ResetInertiaTensor();
    }
    car.speed = 0.0f;
    car.throttleCut = true;
    // Only the yaw survives: angles of (10, 90, 180) become (0, 90, 0).
    pose.setEulerAngles(glm::vec3(0.0f, pose.eulerAngles().y, 0.0f));
    pose.setLocalPosition(pose.localPosition() + kLift);
}

} // namespace tv
