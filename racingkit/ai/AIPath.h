#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"

#include <glm/glm.hpp>

#include <vector>

namespace tv {

// The path tool on the parent of a track's waypoints. Its editor pass names the children 1, 2, ... in
// child order, gives each a node and links it to the siblings named one above and one below; closing the
// loop from the last node to the first is left to the scene.
class AIPath : public core::Behaviour {
public:
    core::Color pathColor = core::Color(1.0f, 0.5f, 0.0f, 1.0f);

    struct Line {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
    };

    // The editor pass; returns the path lines it would draw, in the path colour.
    std::vector<Line> OnDrawGizmos();
};

} // namespace tv
