#include "platform/nav/ClearSight.h"

#include <algorithm>
#include <cstdlib>

namespace tv::nav {
namespace {

constexpr double kFloatStep = 1.0 / (1 << 24);
// Past this the margin takes in cells the walk would never look at, and proving is left to the walk.
constexpr double kWidestMargin = 0.25;
// Halvings enough to slip a line past most blocked corners that it misses by a good share of a cell; a line
// that passes closer is walked.
constexpr int kHalvings = 4;

// The margin, in cells, for a walk of `steps` cell edges; the segment is within one cell of that long along
// either axis.
double Margin(int steps) {
    const auto edges = static_cast<double>(steps);
    return 4.0 * (edges + 1.0) * (1e-6 + (2.0 * edges + 16.0) * kFloatStep) + 1e-4;
}

// The cell holding a coordinate; any coordinate left of the grid gives a negative cell, which is all the box
// test needs to know of it.
int CellOf(double at) {
    return static_cast<int>(at + 1.0) - 1;
}

} // namespace

ClearSight::Box::Box(const GridPoint& point) : minX(point.x), maxX(point.x), minZ(point.z), maxZ(point.z) {}

void ClearSight::Box::Add(const GridPoint& point) {
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minZ = std::min(minZ, point.z);
    maxZ = std::max(maxZ, point.z);
}

bool ClearSight::openBox(const Box& box) const {
    // A segment between two points of the box walks no more cell edges than the box spans, and at most one
    // more along each axis.
    const auto span = static_cast<int>(box.maxX - box.minX + box.maxZ - box.minZ) + 2;
    const double margin = Margin(span);
    auto low = [&](float at) { return CellOf(static_cast<double>(at) - margin); };
    auto high = [&](float at) { return CellOf(static_cast<double>(at) + margin); };
    return margin <= kWidestMargin &&
           sums_.AllOpen(low(box.minX), low(box.minZ), high(box.maxX), high(box.maxZ));
}

bool ClearSight::Clear(const GridPoint& from, const GridPoint& to) const {
    const double margin = Margin(std::abs(to.column - from.column) + std::abs(to.row - from.row));
    return margin <= kWidestMargin && openAround(from.x, from.z, to.x, to.z, margin, kHalvings);
}

bool ClearSight::openAround(double ax, double az, double bx, double bz, double margin, int depth) const {
    if (sums_.AllOpen(CellOf(std::min(ax, bx) - margin), CellOf(std::min(az, bz) - margin),
                      CellOf(std::max(ax, bx) + margin), CellOf(std::max(az, bz) + margin))) {
        return true;
    }
    if (depth == 0) {
        return false;
    }
    const double mx = 0.5 * (ax + bx);
    const double mz = 0.5 * (az + bz);
    return openAround(ax, az, mx, mz, margin, depth - 1) && openAround(mx, mz, bx, bz, margin, depth - 1);
}

std::size_t ClearSight::ClearStretch(const GridPoint& from, const std::vector<GridPoint>& points,
                                     std::size_t first) const {
    // Boxes over 1, 2, 4 ... more points while they stay open, then over half as many again after one that
    // is not, down to a single point.
    Box box(from);
    std::size_t end = first;
    std::size_t step = 1;
    while (end < points.size()) {
        const std::size_t next = std::min(points.size(), end + step);
        Box wider = box;
        for (std::size_t i = end; i < next; ++i) {
            wider.Add(points[i]);
        }
        if (openBox(wider)) {
            box = wider;
            end = next;
            step *= 2;
        } else if (step == 1) {
            break;
        } else {
            step /= 2;
        }
    }
    return end;
}

} // namespace tv::nav
