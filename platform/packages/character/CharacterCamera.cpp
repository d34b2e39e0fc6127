/*
 * Keeps a heading separate from the target's and derives the camera's position and rotation from
 * it. Coming on snaps the heading to the target's; after that it eases round while the target
 * moves.
 */
#include "platform/packages/character/CharacterCamera.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

#include <cmath>

namespace tv::packages {

void CharacterCamera::OnEnable() {
    if (const core::Transform* followed = target.get()) {
        yaw_ = followed->eulerAngles().y;
        lastTargetPosition_ = followed->position();
    }
    place();
}

void CharacterCamera::LateUpdate() {
    const core::Transform* followed = target.get();
    if (followed == nullptr) {
        return;
    }
    const glm::vec3 at = followed->position();
    // Compares positions, so a target that turns on the spot does not swing the camera.
    const bool walked = glm::length(at - lastTargetPosition_) > 1e-4f;
    lastTargetPosition_ = at;
    if (walked) {
        // The exponential makes the swing independent of frame rate: at 0.6, one second closes
        // about 45% of the gap however many frames it takes.
        const float share = 1.0f - std::exp(-followRate * core::Time::deltaTime());
        // DeltaAngle goes the short way round, so 350 to 10 degrees is +20, not -340.
        yaw_ += core::Mathf::DeltaAngle(yaw_, followed->eulerAngles().y) * share;
    }
    place();
}

void CharacterCamera::place() {
    const core::Transform* followed = target.get();
    if (followed == nullptr) {
        return;
    }
    const float radians = yaw_ * core::Mathf::Deg2Rad;
    const glm::vec3 behind{-std::sin(radians) * distance, height, -std::cos(radians) * distance};
    transform().SetPositionAndRotation(followed->position() + behind,
                                       core::Transform::Euler({pitchDegrees, yaw_, 0.0f}));
}

} // namespace tv::packages
