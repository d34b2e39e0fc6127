/*
 * Picks the main camera by tag, guards the lens settings and turns screen points into world rays.
 * Each clip setter checks against the other plane, so moving both may need a certain order: from 1
 * and 10 to 20 and 50, far must go first.
 */
#include "platform/render/Camera.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tv::render {

Camera* Camera::main() {
    for (core::GameObject* object : core::GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

void Camera::setFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        core::Debug::LogError("Camera on " + gameObject().name + ": a field of view must be a number");
        return;
    }
    // Zero becomes 1e-5 and 200 becomes 179, which keeps the half angle below 90 degrees, where
    // the tangent has no finite value.
    fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::setNearClipPlane(float distance) {
    // The comparisons are negated so that NaN, which fails both, is refused too.
    if (!(distance > 0.0f) || !(distance < far_)) {
        core::Debug::LogError("Camera on " + gameObject().name + ": near clip " + std::to_string(distance) +
                              " must be positive and below the far clip");
        return;
    }
    near_ = distance;
}

void Camera::setFarClipPlane(float distance) {
    if (!(distance > near_) || !std::isfinite(distance)) {
        core::Debug::LogError("Camera on " + gameObject().name + ": far clip " + std::to_string(distance) +
                              " must be beyond the near clip");
        return;
    }
    far_ = distance;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const float halfHeight = std::tan(fieldOfView_ * 0.5f * core::Mathf::Deg2Rad);
    const float ndcX = 2.0f * screenPoint.x / static_cast<float>(Screen::width()) - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / static_cast<float>(Screen::height()) - 1.0f;
    const glm::vec3 local{ndcX * halfHeight * aspect(), ndcY * halfHeight, 1.0f};
    const glm::vec3 across = transform().TransformDirection(local);
    // local has a z of 1, so scaling the unnormalized vector by near_ reaches the near plane;
    // normalizing first would start off-centre rays short of it.
    return Ray{transform().position() + across * near_, glm::normalize(across)};
}

} // namespace tv::render
