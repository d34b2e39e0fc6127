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
    return static_cast<float>(ax + az) + (kSqrt2 - 2.0f) * static_cast<float>(std::min(ax, az));
}

} // namespace

NavGrid::NavGrid(glm::vec2 originXZ, float cellSize, int columns, int rows) {
    const bool sized = columns > 0 && rows > 0 && columns <= kMaxCells / rows;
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
    return static_cast<int>(std::clamp(cells, -1.0f, static_cast<float>(count)));
}
int NavGrid::columnOf(float x) const {
    return toIndex(std::floor((x - origin_.x) / cellSize_), columns_);
}
int NavGrid::rowOf(float z) const {
    return toIndex(std::floor((z - origin_.y) / cellSize_), rows_);
}

glm::vec3 NavGrid::centreOf(int cell) const {
    const int column = cell % columns_;
    const int row = cell / columns_;
    return {origin_.x + (static_cast<float>(column) + 0.5f) * cellSize_,
            cells_[static_cast<std::size_t>(cell)].height,
            origin_.y + (static_cast<float>(row) + 0.5f) * cellSize_};
}

bool NavGrid::passable(int cell, int areaMask) const {
    const int area = cells_[static_cast<std::size_t>(cell)].area;
    return area >= 0 && (static_cast<unsigned>(areaMask) & (1u << static_cast<unsigned>(area))) != 0;
}

bool NavGrid::passable(int column, int row, int areaMask) const {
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
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            cells_[static_cast<std::size_t>(index(column, row))] =
                Cell{height, static_cast<std::int8_t>(area)};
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
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            cells_[static_cast<std::size_t>(index(column, row))].area = -1;
        }
    }
}

std::optional<NavGrid::Snap> NavGrid::snap(glm::vec3 point, int areaMask, float radius,
                                           float verticalTolerance) const {
    if (cells_.empty() || !Finite(point)) {
        return std::nullopt;
    }
    const int column = columnOf(point.x);
    const int row = rowOf(point.z);
    auto closeInHeight = [&](int cell) {
        return std::abs(cells_[static_cast<std::size_t>(cell)].height - point.y) <= verticalTolerance;
    };
    if (passable(column, row, areaMask) && closeInHeight(index(column, row))) {
        return Snap{index(column, row),
                    {point.x, cells_[static_cast<std::size_t>(index(column, row))].height, point.z}};
    }
    // Off the walkable cells: take the nearest point of a walkable cell within the radius, kept a hair inside
    // that cell so the point belongs to it beyond doubt.
    const int reach = static_cast<int>(std::ceil(std::max(radius, 0.0f) / cellSize_));
    const float inset = cellSize_ * 1e-3f;
    std::optional<Snap> best;
    float bestDistance = std::numeric_limits<float>::infinity();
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

std::vector<int> NavGrid::search(int start, int goal, int areaMask, bool& reached) const {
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
    std::vector<int> cells;
    for (int at = reached ? goal : nearest; at != -1; at = parent_[static_cast<std::size_t>(at)]) {
        cells.push_back(at);
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

bool NavGrid::lineOfSight(glm::vec3 a, glm::vec3 b, int areaMask) const {
    // Walk every cell that the segment crosses (grid traversal in cell units); through an exact corner both
    // side cells must be open, as for a diagonal step.
    const float ax = (a.x - origin_.x) / cellSize_;
    const float az = (a.z - origin_.y) / cellSize_;
    const float bx = (b.x - origin_.x) / cellSize_;
    const float bz = (b.z - origin_.y) / cellSize_;
    int column = static_cast<int>(std::floor(ax));
    int row = static_cast<int>(std::floor(az));
    const int endColumn = static_cast<int>(std::floor(bx));
    const int endRow = static_cast<int>(std::floor(bz));
    if (!passable(column, row, areaMask)) {
        return false;
    }
    const float dx = bx - ax;
    const float dz = bz - az;
    const int stepX = dx > 0.0f ? 1 : -1;
    const int stepZ = dz > 0.0f ? 1 : -1;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float deltaX = dx != 0.0f ? 1.0f / std::abs(dx) : kNever;
    const float deltaZ = dz != 0.0f ? 1.0f / std::abs(dz) : kNever;
    float nextX = dx > 0.0f   ? (static_cast<float>(column + 1) - ax) * deltaX
                  : dx < 0.0f ? (ax - static_cast<float>(column)) * deltaX
                              : kNever;
    float nextZ = dz > 0.0f   ? (static_cast<float>(row + 1) - az) * deltaZ
                  : dz < 0.0f ? (az - static_cast<float>(row)) * deltaZ
                              : kNever;
    const int limit = std::abs(endColumn - column) + std::abs(endRow - row);
    for (int steps = 0; (column != endColumn || row != endRow) && steps < limit; ++steps) {
        if (std::abs(nextX - nextZ) < 1e-6f) {
            if (!passable(column + stepX, row, areaMask) || !passable(column, row + stepZ, areaMask)) {
                return false;
            }
            column += stepX;
            row += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
            ++steps;
        } else if (nextX < nextZ) {
            column += stepX;
            nextX += deltaX;
        } else {
            row += stepZ;
            nextZ += deltaZ;
        }
        if (!passable(column, row, areaMask)) {
            return false;
        }
    }
    return true;
}

void NavGrid::pullStraight(const std::vector<glm::vec3>& points, int areaMask,
                           std::vector<glm::vec3>& corners) const {
    corners.clear();
    corners.push_back(points.front());
    std::size_t anchor = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (!lineOfSight(points[anchor], points[i], areaMask)) {
            anchor = i - 1;
            corners.push_back(points[anchor]);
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
    const std::vector<int> cells = search(start->cell, end->cell, areaMask, reached);
    std::vector<glm::vec3> points{start->point};
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
        points.push_back(centreOf(cells[i]));
    }
    points.push_back(reached ? end->point : centreOf(cells.back()));
    pullStraight(points, areaMask, path.corners_);
    path.status_ = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

} // namespace tv::nav
