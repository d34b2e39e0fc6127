#pragma once

#include "platform/core/objects/Component.h"
#include "platform/nav/NavGrid.h"

#include <glm/glm.hpp>

namespace tv::nav {

// The navigable ground of a scene: a scene builder lays out a grid in world coordinates, marks the roads and
// open ground walkable and the buildings blocked. It lives and dies with its scene object, so a scene load
// takes its ground with it. Path queries (NavMesh) use the active surfaces.
class NavMeshSurface final : public core::Component {
public:
    // How far off the walkable cells, sideways, a query's end may lie and still be taken onto the ground.
    float sampleRadius = 1.0f;
    // How far above or below a cell's height a query's end may lie.
    float verticalTolerance = 5.0f;

    // Starts a fresh grid with every cell blocked; see NavGrid for what a bad layout does.
    void Build(glm::vec2 originXZ, float cellSize, int columns, int rows);
    void AddWalkable(glm::vec2 minXZ, glm::vec2 maxXZ, float height, int area = 0);
    void AddObstacle(glm::vec2 minXZ, glm::vec2 maxXZ);

    const NavGrid& grid() const { return grid_; }

private:
    NavGrid grid_;
};

} // namespace tv::nav
