#pragma once

#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

namespace tv::physics {

class Collider;

// One point where two colliders touch. The normal points from the other collider toward this one, so it is
// the surface normal of what this object ran into.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f; // negative while the shapes overlap
    core::Ref<Collider> thisCollider;
    core::Ref<Collider> otherCollider;
};

} // namespace tv::physics
