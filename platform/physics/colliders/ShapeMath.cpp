/*
 * Solves segment against box, sphere and capsule in closed form, with the shape's frame as the
 * coordinate system. The fraction runs from 0 at the start to 1 at the end, and the outputs are
 * written only on a hit. The capsule test reuses the sphere test for its caps.
 */
#include "platform/physics/colliders/ShapeMath.h"

#include <cmath>

namespace tv::physics {

// Narrows the segment to the part inside all three pairs of faces. From (-3, 0, 0) to (1, 0, 0)
// with half extents of 1, X gives near 0.5 and far 1, so the hit is at 0.5 with normal (-1, 0, 0).
bool ShapeMath::RayBox(glm::vec3 from, glm::vec3 to, glm::vec3 half, float& fraction, glm::vec3& normal) {
    const glm::vec3 d = to - from;
    float enter = 0.0f;
    float leave = 1.0f;
    int enterAxis = -1;
    float enterSide = 0.0f;
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        // A segment parallel to these faces cannot cross them, and dividing by so small a step
        // would blow up; it either lies between them or misses.
        if (std::abs(d[axis]) < 1e-12f) {
            if (std::abs(from[axis]) > half[axis]) {
                return false;
            }
            continue;
        }
        float near = (-half[axis] - from[axis]) / d[axis];
        float far = (half[axis] - from[axis]) / d[axis];
        float side = -1.0f;
        // Moving in the negative direction meets the positive face first, so the distances swap
        // and the normal flips.
        if (near > far) {
            std::swap(near, far);
            side = 1.0f;
        }
        if (near > enter) {
            enter = near;
            enterAxis = static_cast<int>(axis);
            enterSide = side;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    // No face was crossed after fraction 0, which also covers a start exactly on a face.
    if (enterAxis < 0) {
        return false; // starts inside
    }
    fraction = enter;
    normal = glm::vec3(0.0f);
    normal[static_cast<glm::length_t>(enterAxis)] = enterSide;
    return true;
}

bool ShapeMath::RaySphere(glm::vec3 from, glm::vec3 to, glm::vec3 centre, float radius, float& fraction,
                          glm::vec3& normal) {
    const glm::vec3 d = to - from;
    const glm::vec3 m = from - centre;
    const float a = glm::dot(d, d);
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - radius * radius;
    if (c <= 0.0f || a <= 0.0f) {
        return false; // starts inside, or no segment
    }
    const float disc = b * b - a * c;
    if (disc < 0.0f) {
        return false;
    }
    // The smaller root is where the segment enters; b is half the usual linear term, so the
    // factors 2 and 4 drop out.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) {
        return false;
    }
    fraction = t;
    normal = glm::normalize(m + d * t);
    return true;
}

bool ShapeMath::RayCapsule(glm::vec3 from, glm::vec3 to, glm::vec3 axis, float halfSpan, float radius,
                           float& fraction, glm::vec3& normal) {
    // Inside when the start lies within radius of the capsule's core segment.
    const float along = std::clamp(glm::dot(from, axis), -halfSpan, halfSpan);
    if (glm::length(from - axis * along) <= radius) {
        return false;
    }
    bool hit = false;
    const glm::vec3 d = to - from;
    // With the parts along the axis removed, the side becomes a circle test in the plane across
    // the axis.
    const glm::vec3 pp = from - axis * glm::dot(from, axis);
    const glm::vec3 dp = d - axis * glm::dot(d, axis);
    const float a = glm::dot(dp, dp);
    // A segment along the axis never crosses the side, so only the caps can be hit.
    if (a > 1e-12f) {
        const float b = glm::dot(pp, dp);
        const float c = glm::dot(pp, pp) - radius * radius;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            // The side counts only between the cap centres; beyond them the infinite cylinder is
            // not part of the capsule.
            if (t >= 0.0f && t <= 1.0f && std::abs(glm::dot(from + d * t, axis)) <= halfSpan) {
                fraction = t;
                normal = glm::normalize(pp + dp * t);
                hit = true;
            }
        }
    }
    for (float end : {-1.0f, 1.0f}) {
        float t = 0.0f;
        glm::vec3 n(0.0f);
        // The earliest hit wins. With halfSpan and radius 0.5 on the Y axis, a segment from (0, 3,
        // 0) to (0, -1, 0) meets the lower ball at 0.75 and the upper at 0.5, so 0.5 is returned.
        if (RaySphere(from, to, axis * (halfSpan * end), radius, t, n) && (!hit || t < fraction)) {
            fraction = t;
            normal = n;
            hit = true;
        }
    }
    return hit;
}

} // namespace tv::physics
