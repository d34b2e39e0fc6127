#pragma once

#include "platform/nav/NavMeshPath.h"

#include <glm/glm.hpp>

namespace tv::nav {

// Path queries on the running scene's navigable ground (its active NavMeshSurface components).
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Computes a path from `source` to `target` over the areas in `areaMask` into `path` (its corners are
    // replaced). Returns true for a complete or partial path (the status tells which); false, with an invalid
    // status and no corners, when either end is off the ground or the input is not finite.
    static bool CalculatePath(glm::vec3 source, glm::vec3 target, int areaMask, NavMeshPath& path);
};

} // namespace tv::nav
