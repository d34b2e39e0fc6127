#pragma once

#include "platform/nav/ClearSight.h"
#include "platform/nav/NavMeshPath.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace tv::nav {

// A walkable ground laid out as a grid of square cells on the horizontal plane (x, z). Each cell is either
// blocked or walkable at a height with an area number 0..31; paths run through walkable cells whose area is
// in the query's mask, step to the eight neighbours without cutting blocked corners, and are then pulled
// straight wherever the line of sight allows, so the corners are the turning points of the route.
class NavGrid {
public:
    static constexpr int kMaxCells = 4 * 1024 * 1024;

    NavGrid() = default;
    // Every cell starts blocked. A bad layout is refused with an error and leaves a grid with no cells.
    NavGrid(glm::vec2 originXZ, float cellSize, int columns, int rows);

    // Cells whose centre lies in the rectangle become walkable at `height` with the given area.
    void MarkWalkable(glm::vec2 minXZ, glm::vec2 maxXZ, float height, int area);
    // Cells that the rectangle touches at all become blocked, so an obstacle never loses an edge to rounding.
    void MarkBlocked(glm::vec2 minXZ, glm::vec2 maxXZ);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float cellSize() const { return cellSize_; }
    bool empty() const { return cells_.empty(); }

    // The point on the grid nearest to `point` within `radius` (horizontally) and `verticalTolerance`, on a
    // cell allowed by `areaMask`; its height is the cell's.
    std::optional<glm::vec3> Sample(glm::vec3 point, int areaMask, float radius,
                                    float verticalTolerance) const;

    // Fills `path`: complete when the target is reached; partial, ending at the reachable cell nearest the
    // target, when it is cut off; invalid without corners when either end is off the grid.
    void FindPath(glm::vec3 from, glm::vec3 to, int areaMask, float radius, float verticalTolerance,
                  NavMeshPath& path) const;

private:
    struct Cell {
        float height = 0.0f;
        std::uint32_t areaBit = 0; // the cell's area as its bit of an area mask; 0: blocked
    };
    struct Snap {
        int cell;
        glm::vec3 point;
    };

    static int toIndex(float cells, int count);
    int index(int column, int row) const { return row * columns_ + column; }
    int columnOf(float x) const;
    int rowOf(float z) const;
    glm::vec3 centreOf(int cell) const;
    bool passable(int cell, int areaMask) const;
    bool passable(int column, int row, int areaMask) const;
    std::optional<Snap> snap(glm::vec3 point, int areaMask, float radius, float verticalTolerance) const;
    // The cells from `start` to `goal`, or to the reachable cell nearest `goal` when it cannot be reached.
    const std::vector<int>& search(int start, int goal, int areaMask, bool& reached) const;
    GridPoint toGrid(glm::vec3 point) const;
    bool lineOfSight(const GridPoint& a, const GridPoint& b, std::uint32_t areaMask) const;
    void pullStraight(const std::vector<glm::vec3>& points, int areaMask,
                      std::vector<glm::vec3>& corners) const;

    glm::vec2 origin_{0.0f};
    float cellSize_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;

    // Search scratch, reused between queries; a query stamps the cells it touches instead of clearing.
    mutable std::vector<float> cost_;
    mutable std::vector<int> parent_;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::vector<std::uint32_t> closed_;
    mutable std::uint32_t stamp_ = 0;
    mutable std::vector<int> route_;        // the cells found
    mutable std::vector<glm::vec3> points_; // the points through them
    mutable std::vector<GridPoint> grid_;   // the points in cell units, while they are pulled straight
    mutable ClearSight sight_;              // counted for the last area mask pulled straight with
};

} // namespace tv::nav
