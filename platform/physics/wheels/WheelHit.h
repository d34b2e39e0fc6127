#pragma once

#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

namespace tv::physics {

class Collider;

// Where a wheel touches the ground and how its tyre is slipping there. All zeros (and no collider) while the
// wheel is in the air.
struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 forwardDir{0.0f};  // the tyre's rolling direction on the ground
    glm::vec3 sidewaysDir{0.0f}; // its right on the ground
    float force = 0.0f;          // the suspension's push, newtons
    float forwardSlip = 0.0f;    // slip ratio; positive while the wheel spins faster than the ground passes
    float sidewaysSlip = 0.0f;   // slip angle in radians; positive while the tyre slides to its right
    core::Ref<Collider> collider;
};

} // namespace tv::physics
