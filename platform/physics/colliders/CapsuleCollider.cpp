/*
 * Models a capsule as a straight span with a ball at each end and feeds that form to Bullet, the
 * ray test, the bounds and the volume. These four all start from scaledRadiusAndSpan, so a change
 * to how scale acts on a capsule belongs there. The bounds use the object's present scale, while
 * the ray test uses the scale of the last build so that it agrees with the shape in the world.
 */
#include "platform/physics/colliders/CapsuleCollider.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/colliders/ShapeMath.h"
#include "platform/physics/world/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace tv::physics {

void CapsuleCollider::setCenter(glm::vec3 value) {
    setShapeValue(center_, value, !IsFinite(value), "CapsuleCollider", "the centre is not a number; kept");
}

void CapsuleCollider::setRadius(float value) {
    setShapeValue(radius_, value, !IsFinite(value) || value < 0.0f, "CapsuleCollider",
                  "a radius must be zero or more; kept");
}

void CapsuleCollider::setHeight(float value) {
    setShapeValue(height_, value, !IsFinite(value) || value < 0.0f, "CapsuleCollider",
                  "a height must be zero or more; kept");
}

void CapsuleCollider::setDirection(int axis) {
    setShapeValue(direction_, axis, axis < 0 || axis > 2, "CapsuleCollider",
                  "the direction must be 0, 1 or 2");
}

// Expects a non-negative scale. The radius takes the larger of the two scales across the axis and
// the height takes the one along it. With radius 0.5, height 2, direction 1 and scale (1, 2, 3),
// the radius is 1.5, the length 4 and the span 4 - 3 = 1.
std::pair<float, float> CapsuleCollider::scaledRadiusAndSpan(glm::vec3 scale) const {
    float across = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != direction_) {
            across = std::max(across, scale[axis]);
        }
    }
    const float r = radius_ * across;
    const float length = height_ * scale[static_cast<glm::length_t>(direction_)];
    // A height below twice the radius would give a negative span; clamped to zero, the capsule
    // becomes a ball of that radius.
    return {r, std::max(0.0f, length - 2.0f * r)};
}

geometry::Bounds CapsuleCollider::bounds() const {
    const glm::vec3 scale = absoluteScale();
    const auto [r, span] = scaledRadiusAndSpan(scale);
    glm::vec3 axis(0.0f);
    axis[static_cast<glm::length_t>(direction_)] = 1.0f;
    const glm::vec3 centre = transform().TransformPoint(center_);
    // The span is already scaled, so only the rotation is applied; TransformDirection-style
    // scaling here would count the scale twice.
    const glm::vec3 along = transform().rotation() * axis * (span * 0.5f);
    // The box spans both cap centres and grows by the radius on every side, which holds for any
    // rotation.
    const glm::vec3 low = glm::min(centre - along, centre + along) - glm::vec3(r);
    const glm::vec3 high = glm::max(centre - along, centre + along) + glm::vec3(r);
    return geometry::Bounds::FromMinMax(low, high);
}

Collider::RayResult CapsuleCollider::ExactRay(glm::vec3 from, glm::vec3 to, float& fraction,
                                              glm::vec3& normal) const {
    const glm::vec3 scale = shapeScale();
    const auto [r, span] = scaledRadiusAndSpan(scale);
    glm::vec3 axis(0.0f);
    axis[static_cast<glm::length_t>(direction_)] = 1.0f;
    return ShapeMath::RayCapsule(from, to, axis, span * 0.5f, std::max(r, ShapeMath::kMinimumExtent),
                                 fraction, normal)
               ? RayResult::Hit
               : RayResult::Miss;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(glm::vec3 scale) {
    auto [r, span] = scaledRadiusAndSpan(scale);
    // The radius is raised after the span was taken from the unclamped one; ExactRay does it in
    // the same order.
    r = std::max(r, ShapeMath::kMinimumExtent);
    switch (direction_) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, span);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, span);
    default:
        // Bullet's capsules take the distance between the cap centres, not the total height, and
        // the plain class lies along Y.
        return std::make_unique<btCapsuleShape>(r, span);
    }
}

float CapsuleCollider::Volume(glm::vec3 scale) const {
    const auto [r, span] = scaledRadiusAndSpan(scale);
    // Cylinder plus ball, with pi * r * r factored out: radius 0.5 and span 1 give about 1.31.
    return core::Mathf::PI * r * r * (span + 4.0f / 3.0f * r);
}

} // namespace tv::physics
