/*
 * Turns two angles set from outside into a local rotation on every update. Start records the
 * object's starting rotation and Update multiplies the turns onto that record, not onto the
 * current rotation, so rounding does not build up and zero angles, when within the limits, give
 * the starting pose again.
 */
#include "game/cameras/SmoothMouseLook.h"

#include "game/cameras/CameraAngles.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"

#include <glm/glm.hpp>

namespace tv {
namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

glm::quat turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
} // namespace

void SmoothMouseLook::Start() {
    if (auto* body = gameObject().GetComponent<physics::Rigidbody>()) {
        body->setFreezeRotation(true);
    }
    originalRotation = transform().localRotation();
}

void SmoothMouseLook::Update() {
    switch (axes) {
    case RotationAxes::MouseXAndY:
        // The clamped angles are stored back, so a driver that keeps adding to them cannot wind
        // them up past a limit.
        rotationX = CameraAngles::ClampAngle(rotationX, minimumX, maximumX);
        rotationY = CameraAngles::ClampAngle(rotationY, minimumY, maximumY);
        // Pitch is applied inside the yawed frame. A rotationY of 30 is a turn of -30 degrees
        // about x, as in MouseY.
        transform().setLocalRotation(originalRotation * turn(rotationX, kUp) * turn(rotationY, -kRight));
        break;
    case RotationAxes::MouseX:
        rotationX = CameraAngles::ClampAngle(rotationX, minimumX, maximumX);
        transform().setLocalRotation(originalRotation * turn(rotationX, kUp));
        break;
    case RotationAxes::MouseY:
        rotationY = CameraAngles::ClampAngle(rotationY, minimumY, maximumY);
        transform().setLocalRotation(originalRotation * turn(-rotationY, kRight));
        break;
    }
}

} // namespace tv
