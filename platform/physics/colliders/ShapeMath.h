#pragma once

#include "platform/core/objects/Transform.h"
#include "platform/geometry/Bounds.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <initializer_list>

namespace tv::physics {

// Small geometry helpers the collider shapes share.
struct ShapeMath {
    // The smallest extent Bullet is given, so a flat or zero-size shape still has a defined volume.
    static constexpr float kMinimumExtent = 1e-3f;
    // Bullet's default collision margin, reduced for shapes too small to carry it.
    static constexpr float kMargin = 0.04f;

    static float MaxComponent(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }
    static float MarginFor(float smallestHalfExtent) { return std::min(kMargin, 0.2f * smallestHalfExtent); }

    // Exact first hits of a segment from `from` to `to` (fraction 0..1 along it) in a shape's own frame.
    // Each returns false when the segment misses or starts inside the shape.
    static bool RayBox(glm::vec3 from, glm::vec3 to, glm::vec3 half, float& fraction, glm::vec3& normal);
    static bool RaySphere(glm::vec3 from, glm::vec3 to, glm::vec3 centre, float radius, float& fraction,
                          glm::vec3& normal);
    // A capsule along `axis` (unit), its cap centres at +-halfSpan along it.
    static bool RayCapsule(glm::vec3 from, glm::vec3 to, glm::vec3 axis, float halfSpan, float radius,
                           float& fraction, glm::vec3& normal);

    // The world box around local points of an object.
    static geometry::Bounds WorldBounds(const core::Transform& transform,
                                        std::initializer_list<glm::vec3> local) {
        glm::vec3 low(0.0f);
        glm::vec3 high(0.0f);
        bool first = true;
        for (glm::vec3 point : local) {
            const glm::vec3 world = transform.TransformPoint(point);
            low = first ? world : glm::min(low, world);
            high = first ? world : glm::max(high, world);
            first = false;
        }
        return geometry::Bounds::FromMinMax(low, high);
    }
};

} // namespace tv::physics
