#pragma once

#include "platform/nav/OpenCellSums.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tv::nav {

// A point in a grid's cell units, with the cell that holds it.
struct GridPoint {
    float x;
    float z;
    int column;
    int row;
};

// Proves, without walking it, that a grid walk along a line of sight would find every cell open. The walk's
// cells lie within a small margin of the exact segment: rounding moves its crossings of cell edges by a few
// float steps for each edge walked, and it takes crossings closer than a millionth of the segment as one
// corner. When every cell within four times that margin of the segment is open, so is every cell the walk
// visits. What it cannot prove is left to the walk; a line long enough for the margin to grow wide always is.
class ClearSight {
public:
    // Counts the open cells for `areaMask` unless they have been counted for it since the last Forget.
    template <typename Open> void Prepare(int columns, int rows, std::uint32_t areaMask, Open open);
    // The cells have changed.
    void Forget() { counted_ = false; }

    // Whether the walk from `from` to `to` would find every cell open, proven by halving the segment until
    // the box of cells around each piece is open.
    bool Clear(const GridPoint& from, const GridPoint& to) const;
    // The end of the stretch of `points` from `first` that lies in one open box with `from`: every segment
    // from `from` to a point of the stretch lies in that box, so each of those walks would find it open.
    std::size_t ClearStretch(const GridPoint& from, const std::vector<GridPoint>& points,
                             std::size_t first) const;

private:
    // The points' extent, in cell units.
    struct Box {
        float minX, maxX, minZ, maxZ;
        explicit Box(const GridPoint& point);
        void Add(const GridPoint& point);
    };

    bool openBox(const Box& box) const;
    bool openAround(double ax, double az, double bx, double bz, double margin, int depth) const;

    OpenCellSums sums_;
    std::uint32_t mask_ = 0;
    bool counted_ = false;
};

template <typename Open> void ClearSight::Prepare(int columns, int rows, std::uint32_t areaMask, Open open) {
    if (counted_ && mask_ == areaMask) {
        return;
    }
    sums_.Count(columns, rows, open);
    mask_ = areaMask;
    counted_ = true;
}

} // namespace tv::nav
