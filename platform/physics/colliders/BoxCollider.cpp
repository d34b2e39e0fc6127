/*
 * Turns a box's local size and centre into Bullet's shape, a world-space bound, a volume and an
 * exact ray test. Both setters go through setShapeValue, so an accepted value makes the world
 * rebuild the shape. ExactRay and CreateShape derive their half extents by the same formula and
 * must stay in step, or rays would hit a different box than the one Bullet collides with.
 */
#include "platform/physics/colliders/BoxCollider.h"

#include "platform/core/objects/GameObject.h"
#include "platform/physics/colliders/ShapeMath.h"
#include "platform/physics/world/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace tv::physics {

void BoxCollider::setCenter(glm::vec3 value) {
    setShapeValue(center_, value, !IsFinite(value), "BoxCollider", "the centre is not a number; kept");
}

void BoxCollider::setSize(glm::vec3 value) {
    // The finite test is needed besides the comparisons, since NaN < 0 is false and would slip
    // through.
    setShapeValue(size_, value, !IsFinite(value) || value.x < 0.0f || value.y < 0.0f || value.z < 0.0f,
                  "BoxCollider", "a size must be zero or more in each axis; kept");
}

geometry::Bounds BoxCollider::bounds() const {
    const glm::vec3 h = size_ * 0.5f;
    const glm::vec3 c = center_;
    // All eight corners are transformed because a rotated box can have its extreme on any of them.
    return ShapeMath::WorldBounds(transform(),
                                  {c + glm::vec3(-h.x, -h.y, -h.z), c + glm::vec3(h.x, -h.y, -h.z),
                                   c + glm::vec3(-h.x, h.y, -h.z), c + glm::vec3(h.x, h.y, -h.z),
                                   c + glm::vec3(-h.x, -h.y, h.z), c + glm::vec3(h.x, -h.y, h.z),
                                   c + glm::vec3(-h.x, h.y, h.z), c + glm::vec3(h.x, h.y, h.z)});
}

Collider::RayResult BoxCollider::ExactRay(glm::vec3 from, glm::vec3 to, float& fraction,
                                          glm::vec3& normal) const {
    const glm::vec3 scale = shapeScale();
    const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(ShapeMath::kMinimumExtent));
    return ShapeMath::RayBox(from, to, half, fraction, normal) ? RayResult::Hit : RayResult::Miss;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale) {
    const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(ShapeMath::kMinimumExtent));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin shrinks with the thinnest side: a half extent of 0.5 gives the full 0.04, while
    // 0.1 gives 0.02.
    shape->setMargin(ShapeMath::MarginFor(std::min({half.x, half.y, half.z})));
    return shape;
}

float BoxCollider::Volume(glm::vec3 scale) const {
    // No minimum extent is applied here, so a box with a zero side has no volume although its
    // shape has a small thickness.
    const glm::vec3 s = size_ * scale;
    return s.x * s.y * s.z;
}

} // namespace tv::physics
