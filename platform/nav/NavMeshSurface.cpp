/*
 * Passes the layout calls on to the grid the surface owns; Build replaces it whole, so ground and
 * obstacles must be marked afterwards.
 */
#include "platform/nav/NavMeshSurface.h"

namespace tv::nav {

void NavMeshSurface::Build(glm::vec2 originXZ, float cellSize, int columns, int rows) {
    grid_ = NavGrid(originXZ, cellSize, columns, rows);
}

void NavMeshSurface::AddWalkable(glm::vec2 minXZ, glm::vec2 maxXZ, float height, int area) {
    grid_.MarkWalkable(minXZ, maxXZ, height, area);
}

void NavMeshSurface::AddObstacle(glm::vec2 minXZ, glm::vec2 maxXZ) {
    grid_.MarkBlocked(minXZ, maxXZ);
}

} // namespace tv::nav
