/*
 * Turns two input axes into a step over the ground and a limited turn of the body. The push
 * becomes a world direction through the view's heading, the step is held to the walkable area, and
 * the body turns towards the push even when the border stops it. WalkDirection and StickToward are
 * inverses built on the same heading, so a change to one needs the matching change in the other.
 */
#include "platform/packages/character/CharacterWalker.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace tv::packages {

void CharacterWalker::Update() {
    const float deltaTime = core::Time::deltaTime();
    const glm::vec2 stick{input::Input::GetAxis(horizontalAxis), input::Input::GetAxis(verticalAxis)};
    // A diagonal push of (1, 1) has length 1.41 and is capped, so diagonals are no faster; a half
    // push walks at half speed.
    const float amount = std::min(1.0f, glm::length(stick));
    // Returning early keeps the current facing, and also means the area and ground height are
    // applied only on frames that walk.
    if (amount < 1e-3f || deltaTime <= 0.0f) {
        return;
    }
    const glm::vec3 direction = WalkDirection(stick, view.get());
    core::Transform& body = transform();
    glm::vec3 position = body.position() + direction * (walkSpeed * amount * deltaTime);
    position.x = std::clamp(position.x, areaMin.x, areaMax.x);
    position.y = groundHeight;
    // The area's y components hold the z bounds.
    position.z = std::clamp(position.z, areaMin.y, areaMax.y);
    body.setPosition(position);
    faceTowards(direction, deltaTime);
}

glm::vec3 CharacterWalker::ViewForward(const core::Transform* viewer) {
    // Only the camera's heading counts: its pitch neither slows the walk nor tilts it. A camera looking
    // straight down takes its heading from the top of the picture.
    if (viewer != nullptr) {
        const glm::vec3 look = viewer->forward();
        const glm::vec3 flat = std::abs(look.y) < 0.999f ? look : viewer->up();
        if (glm::length(glm::vec2(flat.x, flat.z)) > 1e-4f) {
            return glm::normalize(glm::vec3(flat.x, 0.0f, flat.z));
        }
    }
    return {0.0f, 0.0f, 1.0f};
}

glm::vec3 CharacterWalker::WalkDirection(glm::vec2 stick, const core::Transform* viewer) {
    const glm::vec3 forward = ViewForward(viewer);
    // Forward turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    const glm::vec3 along = right * stick.x + forward * stick.y;
    const float length = glm::length(along);
    // Unit length, so the strength of the push is lost here and Update applies it separately.
    return length > 0.0f ? along / length : glm::vec3(0.0f);
}

glm::vec2 CharacterWalker::StickToward(glm::vec3 direction, const core::Transform* viewer) {
    const glm::vec3 forward = ViewForward(viewer);
    // Projects the direction on the view's right and forward. For a view along +x, the direction
    // (1, 0, 0) gives (0, 1), a push straight up.
    const glm::vec2 stick{direction.x * forward.z - direction.z * forward.x,
                          direction.x * forward.x + direction.z * forward.z};
    const float length = glm::length(stick);
    return length > 0.0f ? stick / length : glm::vec2(0.0f);
}

void CharacterWalker::faceTowards(glm::vec3 direction, float deltaTime) {
    core::Transform& body = transform();
    const float current = body.eulerAngles().y;
    // With x first, the angle runs from +z towards +x, so walking along +x wants 90 degrees.
    const float wanted = std::atan2(direction.x, direction.z) * core::Mathf::Rad2Deg;
    const float step = core::Mathf::DeltaAngle(current, wanted);
    // At 540 degrees per second, a frame of 0.02 s turns at most 10.8 degrees.
    const float turn = std::clamp(step, -turnSpeedDegrees * deltaTime, turnSpeedDegrees * deltaTime);
    body.setEulerAngles({0.0f, current + turn, 0.0f});
}

} // namespace tv::packages
