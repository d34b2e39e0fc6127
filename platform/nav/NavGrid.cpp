#include "platform/nav/NavGrid.h"

#include "platform/core/engine/Debug.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <utility>

namespace tv::nav {
namespace {

constexpr float kSqrt2 = 1.41421356f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The octile distance between two cells: the cost of the shortest eight-way walk with nothing in the way.
float Octile(int dx, int dz) {
    const int ax = std::abs(dx);
    const int az = std::abs(dz);
    // The smaller offset is walked diagonally and the rest straight: for 3 and 1 this gives 4 -
    // 0.586 = 3.414, one diagonal and two straight steps.
    return static_cast<float>(ax + az) + (kSqrt2 - 2.0f) * static_cast<float>(std::min(ax, az));
}

// std::floor to an int, without the library call the baseline instruction set needs for it.
int Floor(float value) {
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

} // namespace

NavGrid::NavGrid(glm::vec2 originXZ, float cellSize, int columns, int rows) {
    // Dividing the limit avoids the overflow that columns * rows could cause, and rows > 0 is
    // tested before the division.
    const bool sized = columns > 0 && rows > 0 && columns <= kMaxCells / rows;
    // The negated comparison also refuses a NaN cell size.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize) || !std::isfinite(originXZ.x) ||
        !std::isfinite(originXZ.y) || !sized) {
        core::Debug::LogError("NavGrid: a grid needs a positive cell size and 1.." +
                              std::to_string(kMaxCells) + " cells; the ground stays empty");
        return;
    }
    origin_ = originXZ;
    cellSize_ = cellSize;
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), Cell{});
}

// Positions far off the grid map to the first index outside it, so a huge coordinate never overflows an int.
int NavGrid::toIndex(float cells, int count) {
    // Both -1 and count fail the bounds test in passable. The clamp has to come before the cast,
    // because casting a float that does not fit an int is undefined.
    return static_cast<int>(std::clamp(cells, -1.0f, static_cast<float>(count)));
}
int NavGrid::columnOf(float x) const {
    // Floor rather than truncation: a point 0.3 cells left of the origin gets -1, not column 0.
    return toIndex(std::floor((x - origin_.x) / cellSize_), columns_);
}
int NavGrid::rowOf(float z) const {
    // The grid lies in the XZ plane, so the y of a 2D vector holds a world z here and in the other
    // methods.
    return toIndex(std::floor((z - origin_.y) / cellSize_), rows_);
}

glm::vec3 NavGrid::centreOf(int cell) const {
    // Cells are numbered row by row. With cell size 2 and origin 0, column 3 has its centre at x =
    // 7.
    const int column = cell % columns_;
    const int row = cell / columns_;
    return {origin_.x + (static_cast<float>(column) + 0.5f) * cellSize_,
            cells_[static_cast<std::size_t>(cell)].height,
            origin_.y + (static_cast<float>(row) + 0.5f) * cellSize_};
}

bool NavGrid::passable(int cell, int areaMask) const {
    return (cells_[static_cast<std::size_t>(cell)].areaBit & static_cast<std::uint32_t>(areaMask)) != 0;
}

bool NavGrid::passable(int column, int row, int areaMask) const {
    // The bounds come first, so callers may ask about neighbours that lie off the grid.
    return column >= 0 && row >= 0 && column < columns_ && row < rows_ &&
           passable(index(column, row), areaMask);
}

void NavGrid::MarkWalkable(glm::vec2 minXZ, glm::vec2 maxXZ, float height, int area) {
    if (area < 0 || area > 31 || !std::isfinite(height)) {
        core::Debug::LogError("NavGrid: a walkable area needs an area number 0..31 and a finite height");
        return;
    }
    // The cells whose centres fall inside the rectangle, found from the rectangle's edges.
    auto first = [&](float edge, float origin, int count) {
        return toIndex(std::ceil((edge - origin) / cellSize_ - 0.5f), count);
    };
    auto last = [&](float edge, float origin, int count) {
        return toIndex(std::floor((edge - origin) / cellSize_ - 0.5f), count);
    };
    if (cells_.empty() || !(minXZ.x <= maxXZ.x) || !(minXZ.y <= maxXZ.y)) {
        return;
    }
    const int firstColumn = std::max(0, first(minXZ.x, origin_.x, columns_));
    const int lastColumn = std::min(columns_ - 1, last(maxXZ.x, origin_.x, columns_));
    const int firstRow = std::max(0, first(minXZ.y, origin_.y, rows_));
    const int lastRow = std::min(rows_ - 1, last(maxXZ.y, origin_.y, rows_));
    sight_.Forget();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            cells_[static_cast<std::size_t>(index(column, row))] =
                Cell{height, 1u << static_cast<unsigned>(area)};
        }
    }
}

void NavGrid::MarkBlocked(glm::vec2 minXZ, glm::vec2 maxXZ) {
    if (cells_.empty() || !(minXZ.x <= maxXZ.x) || !(minXZ.y <= maxXZ.y)) {
        return;
    }
    const int firstColumn = std::max(0, columnOf(minXZ.x));
    const int lastColumn = std::min(columns_ - 1, columnOf(maxXZ.x));
    const int firstRow = std::max(0, rowOf(minXZ.y));
    const int lastRow = std::min(rows_ - 1, rowOf(maxXZ.y));
    sight_.Forget();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            cells_[static_cast<std::size_t>(index(column, row))].areaBit = 0;
        }
    }
}

std::optional<NavGrid::Snap> NavGrid::snap(glm::vec3 point, int areaMask, float radius,
                                           float verticalTolerance) const {
    // A NaN would pass through the clamp in toIndex and reach the cast to int.
    if (cells_.empty() || !Finite(point)) {
        return std::nullopt;
    }
    const int column = columnOf(point.x);
    const int row = rowOf(point.z);
    auto closeInHeight = [&](int cell) {
        return std::abs(cells_[static_cast<std::size_t>(cell)].height - point.y) <= verticalTolerance;
    };
    // passable must run before closeInHeight, which indexes the cell array unchecked. A hit here
    // keeps x and z, takes the cell's height and does not depend on the radius.
    if (passable(column, row, areaMask) && closeInHeight(index(column, row))) {
        return Snap{index(column, row),
                    {point.x, cells_[static_cast<std::size_t>(index(column, row))].height, point.z}};
    }
    // Off the walkable cells: take the nearest point of a walkable cell within the radius, kept a hair inside
    // that cell so the point belongs to it beyond doubt.
    const int reach = static_cast<int>(std::ceil(std::max(radius, 0.0f) / cellSize_));
    // Without the inset, a point clamped to a cell's far edge would floor into the next cell,
    // which may be blocked.
    const float inset = cellSize_ * 1e-3f;
    std::optional<Snap> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    // A point off the grid has index -1 or the count here, however far out it is, so this window
    // only picks candidates; the distance test below decides.
    for (int r = std::max(0, row - reach); r <= std::min(rows_ - 1, row + reach); ++r) {
        for (int c = std::max(0, column - reach); c <= std::min(columns_ - 1, column + reach); ++c) {
            const int cell = index(c, r);
            if (!passable(cell, areaMask) || !closeInHeight(cell)) {
                continue;
            }
            const float minX = origin_.x + static_cast<float>(c) * cellSize_;
            const float minZ = origin_.y + static_cast<float>(r) * cellSize_;
            const glm::vec2 nearest{std::clamp(point.x, minX + inset, minX + cellSize_ - inset),
                                    std::clamp(point.z, minZ + inset, minZ + cellSize_ - inset)};
            const float distance = glm::length(nearest - glm::vec2(point.x, point.z));
            // The strict comparison keeps the first of equally near cells.
            if (distance <= radius && distance < bestDistance) {
                bestDistance = distance;
                best = Snap{cell, {nearest.x, cells_[static_cast<std::size_t>(cell)].height, nearest.y}};
            }
        }
    }
    return best;
}

std::optional<glm::vec3> NavGrid::Sample(glm::vec3 point, int areaMask, float radius,
                                         float verticalTolerance) const {
    if (auto found = snap(point, areaMask, radius, verticalTolerance)) {
        return found->point;
    }
    return std::nullopt;
}

const std::vector<int>& NavGrid::search(int start, int goal, int areaMask, bool& reached) const {
    if (cost_.size() != cells_.size()) {
        cost_.assign(cells_.size(), 0.0f);
        parent_.assign(cells_.size(), -1);
        seen_.assign(cells_.size(), 0);
        closed_.assign(cells_.size(), 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        stamp_ = 1;
    }
    const int goalColumn = goal % columns_;
    const int goalRow = goal / columns_;
    auto estimate = [&](int cell) { return Octile(cell % columns_ - goalColumn, cell / columns_ - goalRow); };
    // The search leans towards the goal (the estimate counts 1.5 times). On a town's street grid the plain
    // estimate is far too low, and the even search would spread over half the town; leaning makes a query
    // tens of times cheaper. The price is that a path may in the worst case be longer than the shortest, by
    // up to half; once pulled straight, the town benchmark's paths are within 0.1 percent of the shortest.
    auto priority = [&](float cost, int cell) { return cost + estimate(cell) * 1.5f; };

    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost_[static_cast<std::size_t>(start)] = 0.0f;
    parent_[static_cast<std::size_t>(start)] = -1;
    seen_[static_cast<std::size_t>(start)] = stamp_;
    open.emplace(priority(0.0f, start), start);
    int nearest = start;
    float nearestEstimate = estimate(start);
    reached = false;

    while (!open.empty()) {
        const int current = open.top().second;
        open.pop();
        if (closed_[static_cast<std::size_t>(current)] == stamp_) {
            continue;
        }
        closed_[static_cast<std::size_t>(current)] = stamp_;
        if (current == goal) {
            reached = true;
            break;
        }
        if (estimate(current) < nearestEstimate) {
            nearestEstimate = estimate(current);
            nearest = current;
        }
        const int column = current % columns_;
        const int row = current / columns_;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || !passable(column + dx, row + dz, areaMask)) {
                    continue;
                }
                const bool diagonal = dx != 0 && dz != 0;
                // A diagonal step needs both side cells open, so a path never squeezes past a blocked corner.
                if (diagonal &&
                    (!passable(column + dx, row, areaMask) || !passable(column, row + dz, areaMask))) {
                    continue;
                }
                const int next = index(column + dx, row + dz);
                const auto at = static_cast<std::size_t>(next);
                if (closed_[at] == stamp_) {
                    continue;
                }
                const float cost = cost_[static_cast<std::size_t>(current)] + (diagonal ? kSqrt2 : 1.0f);
                if (seen_[at] != stamp_ || cost < cost_[at]) {
                    seen_[at] = stamp_;
                    cost_[at] = cost;
                    parent_[at] = current;
                    open.emplace(priority(cost, next), next);
                }
            }
        }
    }
    route_.clear();
    for (int at = reached ? goal : nearest; at != -1; at = parent_[static_cast<std::size_t>(at)]) {
        route_.push_back(at);
    }
    std::reverse(route_.begin(), route_.end());
    return route_;
}

GridPoint NavGrid::toGrid(glm::vec3 point) const {
    const float x = (point.x - origin_.x) / cellSize_;
    const float z = (point.z - origin_.y) / cellSize_;
    return {x, z, Floor(x), Floor(z)};
}

bool NavGrid::lineOfSight(const GridPoint& a, const GridPoint& b, std::uint32_t areaMask) const {
    // Walk every cell that the segment crosses (grid traversal in cell units); through an exact corner both
    // side cells must be open, as for a diagonal step.
    int column = a.column;
    int row = a.row;
    if (!passable(column, row, static_cast<int>(areaMask))) {
        return false;
    }
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    const int stepX = dx > 0.0f ? 1 : -1;
    const int stepZ = dz > 0.0f ? 1 : -1;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float deltaX = dx != 0.0f ? 1.0f / std::abs(dx) : kNever;
    const float deltaZ = dz != 0.0f ? 1.0f / std::abs(dz) : kNever;
    float nextX = dx > 0.0f   ? (static_cast<float>(column + 1) - a.x) * deltaX
                  : dx < 0.0f ? (a.x - static_cast<float>(column)) * deltaX
                              : kNever;
    float nextZ = dz > 0.0f   ? (static_cast<float>(row + 1) - a.z) * deltaZ
                  : dz < 0.0f ? (a.z - static_cast<float>(row)) * deltaZ
                              : kNever;
    // Each step moves one coordinate one cell towards the end (a corner moves both and counts twice), so the
    // walk is over after this many steps: at the end cell, or beside it where rounding drew it off the line.
    const int limit = std::abs(b.column - column) + std::abs(b.row - row);
    // The walk keeps the cell's index as it goes, and checks the bounds only of the coordinates that moved.
    auto open = [&](int cell) { return (cells_[static_cast<std::size_t>(cell)].areaBit & areaMask) != 0; };
    auto inside = [](int at, int count) { return static_cast<unsigned>(at) < static_cast<unsigned>(count); };
    const int rowStep = stepZ * columns_;
    int cell = index(column, row);
    for (int steps = 0; steps < limit; ++steps) {
        if (std::abs(nextX - nextZ) < 1e-6f) {
            column += stepX;
            row += stepZ;
            if (!inside(column, columns_) || !inside(row, rows_) || !open(cell + stepX) ||
                !open(cell + rowStep)) {
                return false;
            }
            cell += stepX + rowStep;
            nextX += deltaX;
            nextZ += deltaZ;
            ++steps;
        } else if (nextX < nextZ) {
            column += stepX;
            if (!inside(column, columns_)) {
                return false;
            }
            cell += stepX;
            nextX += deltaX;
        } else {
            row += stepZ;
            if (!inside(row, rows_)) {
                return false;
            }
            cell += rowStep;
            nextZ += deltaZ;
        }
        if (!open(cell)) {
            return false;
        }
    }
    return true;
}

void NavGrid::pullStraight(const std::vector<glm::vec3>& points, int areaMask,
                           std::vector<glm::vec3>& corners) const {
    corners.clear();
    corners.push_back(points.front());
    grid_.clear();
    for (const glm::vec3& point : points) {
        grid_.push_back(toGrid(point));
    }
    const auto mask = static_cast<std::uint32_t>(areaMask);
    sight_.Prepare(columns_, rows_, mask, [&](int cell) { return passable(cell, areaMask); });
    // Each point is tested from the last corner. From each corner, the points that lie in one open box with
    // it are in sight all at once; the rest are proven one by one, or else walked.
    std::size_t anchor = 0;
    bool turned = true;
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (turned) {
            turned = false;
            i = sight_.ClearStretch(grid_[anchor], grid_, i);
            if (i == points.size()) {
                break;
            }
        }
        if (!sight_.Clear(grid_[anchor], grid_[i]) && !lineOfSight(grid_[anchor], grid_[i], mask)) {
            anchor = i - 1;
            corners.push_back(points[anchor]);
            turned = true;
        }
    }
    corners.push_back(points.back());
}

void NavGrid::FindPath(glm::vec3 from, glm::vec3 to, int areaMask, float radius, float verticalTolerance,
                       NavMeshPath& path) const {
    path.ClearCorners();
    const auto start = snap(from, areaMask, radius, verticalTolerance);
    const auto end = snap(to, areaMask, radius, verticalTolerance);
    if (!start || !end) {
        return;
    }
    bool reached = false;
    const std::vector<int>& cells = search(start->cell, end->cell, areaMask, reached);
    points_.assign(1, start->point);
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
        points_.push_back(centreOf(cells[i]));
    }
    points_.push_back(reached ? end->point : centreOf(cells.back()));
    pullStraight(points_, areaMask, path.corners_);
    path.status_ = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

} // namespace tv::nav
