/*
 * Gives a ball its Bullet shape, bounds, volume and exact ray test. A sphere cannot be stretched,
 * so each of them reduces the scale to its largest component: radius 0.5 at scale (1, 2, 3)
 * becomes 1.5. The setters have the world rebuild the shape after an accepted value.
 */
#include "platform/physics/colliders/SphereCollider.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/colliders/ShapeMath.h"
#include "platform/physics/world/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace tv::physics {

void SphereCollider::setCenter(glm::vec3 value) {
    setShapeValue(center_, value, !IsFinite(value), "SphereCollider", "the centre is not a number; kept");
}

void SphereCollider::setRadius(float value) {
    setShapeValue(radius_, value, !IsFinite(value) || value < 0.0f, "SphereCollider",
                  "a radius must be zero or more; kept");
}

geometry::Bounds SphereCollider::bounds() const {
    const float r = radius_ * ShapeMath::MaxComponent(absoluteScale());
    // The second value is the full size, hence the diameter; rotation does not matter for a ball.
    return {transform().TransformPoint(center_), glm::vec3(2.0f * r)};
}

Collider::RayResult SphereCollider::ExactRay(glm::vec3 from, glm::vec3 to, float& fraction,
                                             glm::vec3& normal) const {
    const glm::vec3 scale = shapeScale();
    // Must match the radius in CreateShape, including the minimum, for rays to agree with the
    // built shape.
    const float r = std::max(radius_ * ShapeMath::MaxComponent(scale), ShapeMath::kMinimumExtent);
    // The ray is already given relative to the ball's centre, so center_ is not added.
    return ShapeMath::RaySphere(from, to, glm::vec3(0.0f), r, fraction, normal) ? RayResult::Hit
                                                                                : RayResult::Miss;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale) {
    const float r = std::max(radius_ * ShapeMath::MaxComponent(scale), ShapeMath::kMinimumExtent);
    return std::make_unique<btSphereShape>(r);
}

float SphereCollider::Volume(glm::vec3 scale) const {
    // Left without the minimum, so a ball of zero radius weighs nothing.
    const float r = radius_ * ShapeMath::MaxComponent(scale);
    return 4.0f / 3.0f * core::Mathf::PI * r * r * r;
}

} // namespace tv::physics
