#pragma once

#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::physics {

class Collider;
class Rigidbody;

// Where a ray met a collider.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    core::Ref<Collider> collider;

    // The body the hit collider moves with, or null for a static collider.
    Rigidbody* rigidbody() const;
    // The transform of that body's object, else of the collider's own object; null once the collider is gone.
    core::Transform* transform() const;
};

} // namespace tv::physics
