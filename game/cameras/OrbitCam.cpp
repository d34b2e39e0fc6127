#include "game/cameras/OrbitCam.h"

#include "game/cameras/CameraAngles.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/bodies/Rigidbody.h"

namespace tv {
namespace {
// The drag is scaled as if per 50 Hz step, whatever the frame rate.
constexpr float kDragScale = 0.02f;
} // namespace

void OrbitCam::Start() {
    const glm::vec3 angles = transform().eulerAngles();
    rotationYAxis = angles.y;
    // The transform reports 0..360; a camera tilted slightly up (350) must start at -10, not be clamped to
    // the lower limit's far side and flip to look steeply down.
    rotationXAxis = core::Mathf::DeltaAngle(0.0f, angles.x);
    if (auto* body = gameObject().GetComponent<physics::Rigidbody>()) {
        body->setFreezeRotation(true);
    }
}

void OrbitCam::LateUpdate() {
    if (!target) {
        return;
    }
    takeDrag();
    rotationYAxis += velocityX;
    rotationXAxis = CameraAngles::ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const glm::quat rotation = core::Transform::Euler({rotationXAxis, rotationYAxis, 0.0f});
    transform().setRotation(rotation);
    transform().setPosition(rotation * glm::vec3(0.0f, 0.0f, -distance) + target->position());

    const float fade = core::Mathf::Clamp01(core::Time::deltaTime() * smoothTime);
    velocityX = core::Mathf::Lerp(velocityX, 0.0f, fade);
    velocityY = core::Mathf::Lerp(velocityY, 0.0f, fade);
}

void OrbitCam::takeDrag() {
    if (!input::Input::GetMouseButton(0)) {
        return;
    }
    velocityX += xSpeed * input::Input::GetAxis("Mouse X") * kDragScale;
    velocityY += ySpeed * input::Input::GetAxis("Mouse Y") * kDragScale;
}

} // namespace tv
