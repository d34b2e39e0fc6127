#pragma once

#include <glm/glm.hpp>

namespace tv::geometry {

// An axis-aligned box given by its centre and its full size, as meshes report their extent.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
    bool Contains(glm::vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
    }

    static Bounds FromMinMax(glm::vec3 low, glm::vec3 high) { return {(low + high) * 0.5f, high - low}; }
};

} // namespace tv::geometry
