/*
 * Checks two helpers that answer questions about a grid of open and blocked cells: OpenCellSums
 * for rectangles, ClearSight for straight lines. Grids come from fixed seeds, and the answers are
 * held against slow but simple checks on the cells themselves. ClearSight is tested in one
 * direction: a line it proves must be clear, while a line it does not prove says nothing. Prepare
 * has to run before any question, and its count is kept for a mask until Forget or another mask.
 */
#include "platform/nav/ClearSight.h"
#include "platform/nav/OpenCellSums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace tv::nav {
namespace {

// A grid of open and blocked cells, one in twelve blocked at random.
struct Cells {
    int columns;
    int rows;
    // Row by row: the cell at column c and row r is at r * columns + c.
    std::vector<char> open;

    Cells(int c, int r, unsigned seed) : columns(c), rows(r), open(static_cast<std::size_t>(c * r)) {
        std::mt19937 random(seed);
        for (char& cell : open) {
            cell = random() % 12 != 0 ? 1 : 0;
        }
    }
    bool isOpen(int column, int row) const {
        // The limits are tested before the list is read; in a grid 7 wide, column 7 would
        // otherwise read the first cell of the next row. Off the grid counts as blocked.
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               open[static_cast<std::size_t>(row * columns + column)] != 0;
    }
    auto predicate() const {
        // Holds a pointer to these cells, so they must outlive it. It reads them when called and
        // sees later changes.
        return [this](int cell) { return open[static_cast<std::size_t>(cell)] != 0; };
    }
    GridPoint centre(int column, int row) const {
        return {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, column, row};
    }
    // Whether any cell within `margin` of the segment is blocked, by dense samples along it.
    bool touchesBlocked(const GridPoint& a, const GridPoint& b, float margin) const {
        // Both ends are sampled too. The longest line between centres on the 24 by 18 grid is
        // about 28.6 cells, so samples lie less than 0.01 cell apart.
        for (int i = 0; i <= 4000; ++i) {
            const float t = static_cast<float>(i) / 4000.0f;
            const float x = a.x + (b.x - a.x) * t;
            const float z = a.z + (b.z - a.z) * t;
            for (const float dx : {-margin, margin}) {
                for (const float dz : {-margin, margin}) {
                    // floor rather than a plain cast: a cast would turn -0.0001 into cell 0 and
                    // take a point off the grid for one on it.
                    if (!isOpen(static_cast<int>(std::floor(x + dx)), static_cast<int>(std::floor(z + dz)))) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

// Goes through all 420 rectangles of the 7 by 5 grid, 28 column spans by 15 row spans, and asks
// each cell in turn for the right answer. Both ends of a span belong to the rectangle.
TEST(OpenCellSums, EveryRectangleIsOpenExactlyWhenAllItsCellsAre) {
    const Cells cells(7, 5, 3);
    OpenCellSums sums;
    sums.Count(cells.columns, cells.rows, cells.predicate());
    for (int c0 = 0; c0 < 7; ++c0) {
        for (int c1 = c0; c1 < 7; ++c1) {
            for (int r0 = 0; r0 < 5; ++r0) {
                for (int r1 = r0; r1 < 5; ++r1) {
                    bool all = true;
                    for (int c = c0; c <= c1; ++c) {
                        for (int r = r0; r <= r1; ++r) {
                            all = all && cells.isOpen(c, r);
                        }
                    }
                    EXPECT_EQ(sums.AllOpen(c0, r0, c1, r1), all)
                        << c0 << "," << r0 << " to " << c1 << "," << r1;
                }
            }
        }
    }
}

TEST(OpenCellSums, RectanglesReachingOffTheGridAreNotOpen) {
    OpenCellSums sums;
    // Every cell is open, so a false answer can only come from reaching past the edge.
    sums.Count(4, 4, [](int) { return true; });
    EXPECT_TRUE(sums.AllOpen(0, 0, 3, 3));
    EXPECT_FALSE(sums.AllOpen(-1, 0, 3, 3));
    EXPECT_FALSE(sums.AllOpen(0, 0, 4, 3));
    EXPECT_FALSE(sums.AllOpen(0, -1, 0, 0));
    EXPECT_FALSE(sums.AllOpen(0, 0, 0, 4));
}

// What the sight proves must hold: no proven line, nor any line from the corner to a point of a proven
// stretch, comes near a blocked cell.
TEST(ClearSight, ProvesOnlyLinesThatKeepOffBlockedCells) {
    // A sight that proved nothing would pass every check below, so the proven lines are counted.
    int proven = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const Cells cells(24, 18, seed);
        ClearSight sight;
        sight.Prepare(cells.columns, cells.rows, 1u, cells.predicate());
        // A generator apart from the one that made the grid, so the points asked about are not
        // drawn from the same sequence as the cells.
        std::mt19937 random(seed * 7919u);
        auto point = [&] {
            return cells.centre(static_cast<int>(random() % 24), static_cast<int>(random() % 18));
        };
        for (int query = 0; query < 60; ++query) {
            const GridPoint from = point();
            std::vector<GridPoint> points;
            for (int i = 0; i < 6; ++i) {
                points.push_back(point());
            }
            if (sight.Clear(from, points[0])) {
                ++proven;
                // The small margin makes a line that runs right along the edge of a blocked cell
                // count as touching it.
                EXPECT_FALSE(cells.touchesBlocked(from, points[0], 1e-4f)) << "seed " << seed;
            }
            // The result is the index just past the last proven point; 0 means that not even the
            // first was proven.
            const std::size_t end = sight.ClearStretch(from, points, 0);
            for (std::size_t i = 0; i < end; ++i) {
                ++proven;
                EXPECT_FALSE(cells.touchesBlocked(from, points[i], 1e-4f))
                    << "seed " << seed << " point " << i;
            }
        }
    }
    EXPECT_GT(proven, 300) << "enough lines proven for the check to mean something";
}

TEST(ClearSight, ForgottenCellsAreCountedAgain) {
    Cells cells(8, 8, 1);
    // Opens the cells that the random fill had blocked, so the corner-to-corner line starts out
    // clear.
    std::fill(cells.open.begin(), cells.open.end(), 1);
    ClearSight sight;
    sight.Prepare(8, 8, 1u, cells.predicate());
    EXPECT_TRUE(sight.Clear(cells.centre(0, 0), cells.centre(7, 7)));
    // Blocks column 4, row 4, which lies on the diagonal from (0,0) to (7,7).
    cells.open[static_cast<std::size_t>(4 * 8 + 4)] = 0;
    sight.Prepare(8, 8, 1u, cells.predicate());
    // The old answer stands although the cell is now blocked: with the size and mask unchanged,
    // Prepare does not read the cells again. Code that changes cells has to call Forget first.
    EXPECT_TRUE(sight.Clear(cells.centre(0, 0), cells.centre(7, 7))) << "counted once for this mask";
    sight.Forget();
    sight.Prepare(8, 8, 1u, cells.predicate());
    EXPECT_FALSE(sight.Clear(cells.centre(0, 0), cells.centre(7, 7)));
    // Opened again without a Forget. The count for mask 1 still has this cell blocked, so a clear
    // line under mask 2 shows that the cells were read anew.
    cells.open[static_cast<std::size_t>(4 * 8 + 4)] = 1;
    sight.Prepare(8, 8, 2u, cells.predicate());
    EXPECT_TRUE(sight.Clear(cells.centre(0, 0), cells.centre(7, 7))) << "another mask counts afresh";
}

} // namespace
} // namespace tv::nav
