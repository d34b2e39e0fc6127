#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace tv::nav {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// The result of a path query: the corner points to walk through, in order, and whether they reach the target.
// One path object can be reused for many queries; each query overwrites it.
class NavMeshPath {
public:
    const std::vector<glm::vec3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavGrid;
    std::vector<glm::vec3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

} // namespace tv::nav
