#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <glm/vec3.hpp>

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::packages {

// The walking character's camera: it rides behind and above the character, looking a little down, and keeps
// a heading of its own so the stick's directions hold still on screen while the character turns. While the
// character walks, the camera swings round behind it at a gentle pace, so walking on sideways curves slowly
// and whatever the character walks toward comes into view. Each time it comes on (the character steps out
// of a car) it starts right behind the character.
class CharacterCamera : public core::Behaviour {
public:
    core::Ref<core::Transform> target;
    float distance = 4.5f;
    float height = 2.2f;
    float pitchDegrees = 12.0f;
    // The share of the way to the character's heading the camera swings in a second of walking.
    float followRate = 0.6f;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void place();

    float yaw_ = 0.0f;
    glm::vec3 lastTargetPosition_{0.0f};
};

} // namespace tv::packages
