/*
 * Places the camera behind its target car each frame by easing a yaw and a height separately, then
 * aims it at the car. The eased values live in members, and a pending snap overwrites them with
 * the wanted ones. The field of view easing or the added steps run afterwards, with the camera
 * already placed.
 */
#include "platform/packages/car/CarCamera.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarController.h"
#include "platform/render/camera/Camera.h"

#include <algorithm>
#include <cmath>

namespace tv::packages {

void CarCamera::SetTarget(CarController* car) {
    playerCar = car;
    snapNext_ = true;
}

render::Camera* CarCamera::camera() const {
    return camera_.Of(&gameObject());
}

void CarCamera::LateUpdate() {
    const float dt = core::Time::deltaTime();
    follow(dt, snapNext_);
    if (steps.listenerCount() == 0) {
        easeFieldOfView(dt);
    }
    steps.Invoke(*this);
}

void CarCamera::follow(float dt, bool snap) {
    const CarController* car = playerCar.get();
    if (car == nullptr) {
        return;
    }
    const core::Transform& target = car->transform();
    const glm::vec3 at = target.position();
    const glm::vec3 heading = target.forward();
    // With x before z, yaw 0 looks along +z and 90 along +x, which matches the turn about y
    // applied below.
    const float wantedYaw = glm::degrees(std::atan2(heading.x, heading.z));
    const float wantedHeight = at.y + height;
    if (snap) {
        yaw_ = wantedYaw;
        height_ = wantedHeight;
        // Cleared only here, so a snap asked for while there is no car waits until there is one.
        snapNext_ = false;
    } else {
        yaw_ = core::Mathf::LerpAngle(yaw_, wantedYaw, rotationDamping * dt);
        height_ = core::Mathf::Lerp(height_, wantedHeight, heightDamping * dt);
    }
    const glm::vec3 behind =
        glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, -distance);
    glm::vec3 position = at + behind;
    position.y = height_;
    transform().setPosition(position);
    transform().LookAt(at + glm::vec3(0, lookAtHeight, 0));
}

void CarCamera::easeFieldOfView(float dt) {
    render::Camera* view = camera();
    if (view == nullptr || !std::isfinite(targetFieldOfView)) {
        return;
    }
    const float fov = view->fieldOfView();
    // The share is capped at 1 so a long frame can't overshoot: damping 5 over 0.3 s gives 1.5,
    // used as 1.
    view->setFieldOfView(fov + (targetFieldOfView - fov) * std::min(fieldOfViewDamping * dt, 1.0f));
}

} // namespace tv::packages
