/*
 * Rewrites the local rotation from its yaw each frame, leaving position and velocity alone.
 */
#include "game/props/StraightTraffic.h"

#include "platform/core/objects/Transform.h"

namespace tv {

void StraightTraffic::Update() {
    const glm::vec3 angles = transform().localEulerAngles();
    transform().setLocalEulerAngles({0.0f, angles.y, 0.0f});
}

} // namespace tv
