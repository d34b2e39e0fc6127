/*
 * Moves the scale towards targetScale each frame and picks a new target on arrival. currScale
 * holds the aimed size as a multiple of baseScale, and aimAt changes it together with targetScale
 * so the two agree. Start must run first, as it records the scene scale that the targets are built
 * from.
 */
#include "game/props/ScalingObject.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

#include <algorithm>
#include <cmath>

namespace tv {
namespace {
// Scales whose squared distance is below this count as equal, so float drift cannot keep the pulse from
// turning.
constexpr float kSameSquared = 1e-10f;

bool Same(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < kSameSquared;
}

// The limit applies to the length of the whole scale change, not to each axis. The zero test keeps
// a negative step from dividing by zero when the scale is already at the target.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    const glm::vec3 change = target - current;
    const float distance = glm::length(change);
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + change / distance * maxDistance;
}
} // namespace

void ScalingObject::Start() {
    if (!std::isfinite(speed)) {
        core::Debug::LogError("ScalingObject on " + gameObject().name + ": speed must be a finite number");
    }
    baseScale = transform().localScale();
    transform().setLocalScale(baseScale * startSize);
    currScale = startSize;
    targetScale = baseScale * startSize;
}

void ScalingObject::Update() {
    if (!std::isfinite(speed)) {
        return; // a NaN step would spread into the object's scale
    }
    const glm::vec3 scale =
        MoveTowards(transform().localScale(), targetScale, speed * core::Time::deltaTime());
    transform().setLocalScale(scale);
    // With the default sizes and a scene scale of 1, the first frame is at both target and base:
    // the first call clamps 0 to 1, the second clamps 2 to 1.2, and growth begins. On reaching 1.2
    // the first call clamps 0.2 to 1, and it shrinks back.
    if (Same(scale, targetScale)) {
        aimAt(currScale - 1.0f);
    }
    if (Same(scale, baseScale)) {
        aimAt(currScale + 1.0f);
    }
}

// Only the aim changes here; Update does the moving. In the default range of 1 to 1.2 a step of 1
// lands on one of the limits.
void ScalingObject::ChangeSize(bool bigger) {
    aimAt(bigger ? currScale + 1.0f : currScale - 1.0f);
}

float ScalingObject::clampSize(float size) const {
    return std::max(std::min(size, maxSize), minSize);
}

void ScalingObject::aimAt(float size) {
    currScale = clampSize(size);
    targetScale = baseScale * currScale;
}

} // namespace tv
