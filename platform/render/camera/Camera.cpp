/*
 * Keeps a list of all living cameras, which the constructor and destructor maintain, and searches
 * it for the current engine's main camera. The rest guards the lens settings and builds world rays
 * from screen points, using the field of view, the screen's size and the near plane.
 */
#include "platform/render/camera/Camera.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/camera/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tv::render {
namespace {

// Every camera there is, of every engine, in the order they were made (so cameras on one object in the order
// they were added). Never freed: a camera may outlive the end of the program's statics.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

} // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    // Erasing keeps the others in order, which main() relies on to settle ties.
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    const core::Engine& engine = core::Engine::current();
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        if (&camera->engine() != &engine || !camera->alive() || !camera->isActiveAndEnabled() ||
            camera->gameObject().tag != "MainCamera") {
            continue;
        }
        // The oldest object wins. The strict comparison keeps the earlier camera on a tie, so
        // among creation orders 7, 3 and 3 the second camera is chosen.
        if (first == nullptr || camera->gameObject().creationOrder() < first->gameObject().creationOrder()) {
            first = camera;
        }
    }
    return first;
}

void Camera::setFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        core::Debug::LogError("Camera on " + gameObject().name + ": a field of view must be a number");
        return;
    }
    fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::setNearClipPlane(float distance) {
    // Written as negations so that NaN is refused; a distance equal to the far clip is refused as
    // well.
    if (!(distance > 0.0f) || !(distance < far_)) {
        core::Debug::LogError("Camera on " + gameObject().name + ": near clip " + std::to_string(distance) +
                              " must be positive and below the far clip");
        return;
    }
    near_ = distance;
}

void Camera::setFarClipPlane(float distance) {
    // Infinity would pass the first test, so it needs the second.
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

geometry::Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const float halfHeight = std::tan(fieldOfView_ * 0.5f * core::Mathf::Deg2Rad);
    const float ndcX = 2.0f * screenPoint.x / static_cast<float>(Screen::width()) - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / static_cast<float>(Screen::height()) - 1.0f;
    // The point on a plane one unit ahead. With a 90 degree field on an 800 by 400 screen,
    // halfHeight is 1 and the aspect 2, so (800, 400) gives (2, 1, 1) and the centre (0, 0, 1).
    const glm::vec3 local{ndcX * halfHeight * aspect(), ndcY * halfHeight, 1.0f};
    const glm::vec3 across = transform().TransformDirection(local);
    return geometry::Ray{transform().position() + across * near_, glm::normalize(across)};
}

} // namespace tv::render
