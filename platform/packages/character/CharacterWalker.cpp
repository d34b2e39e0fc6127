/*
 * Turns two input axes into a walking step on level ground, then swings the body's yaw towards the
 * step at a limited rate. Movement does not wait for the turn, so the character can briefly walk
 * sideways.
 */
#include "platform/packages/character/CharacterWalker.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace tv::packages {

void CharacterWalker::Update() {
    const float deltaTime = core::Time::deltaTime();
    const glm::vec2 stick{input::Input::GetAxis(horizontalAxis), input::Input::GetAxis(verticalAxis)};
    // Capping the length keeps diagonals from being faster: a stick at (1, 1) has length 1.41 and
    // counts as 1.
    const float amount = std::min(1.0f, glm::length(stick));
    // A centred stick also has to stop here because a zero vector can't be normalized below.
    if (amount < 1e-3f || deltaTime <= 0.0f) {
        return;
    }
    // The stick reads in world axes: up is world forward (+z), right is world right (+x).
    const glm::vec3 direction = glm::normalize(glm::vec3(stick.x, 0.0f, stick.y));
    core::Transform& body = transform();
    glm::vec3 position = body.position() + direction * (walkSpeed * amount * deltaTime);
    position.y = groundHeight;
    body.setPosition(position);
    faceTowards(direction, deltaTime);
}

void CharacterWalker::faceTowards(glm::vec3 direction, float deltaTime) {
    core::Transform& body = transform();
    const float current = body.eulerAngles().y;
    // With x first, yaw 0 faces +z and 90 faces +x.
    const float wanted = std::atan2(direction.x, direction.z) * core::Mathf::Rad2Deg;
    const float step = core::Mathf::DeltaAngle(current, wanted);
    const float turn = std::clamp(step, -turnSpeedDegrees * deltaTime, turnSpeedDegrees * deltaTime);
    body.setEulerAngles({0.0f, current + turn, 0.0f});
}

} // namespace tv::packages
