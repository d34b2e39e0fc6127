#pragma once

#include <cstdint>
#include <vector>

namespace tv::nav {

// Running counts of the open cells of a grid (a summed-area table), so that whether a whole rectangle of
// cells is open is known from four reads, however large the rectangle.
class OpenCellSums {
public:
    // Counts afresh; `open(cell)` tells whether the cell at `row * columns + column` is open.
    template <typename Open> void Count(int columns, int rows, Open open);

    // Whether every cell from (firstColumn, firstRow) to (lastColumn, lastRow), both included, is open; a
    // rectangle that reaches off the grid is not.
    bool AllOpen(int firstColumn, int firstRow, int lastColumn, int lastRow) const {
        if (firstColumn < 0 || firstRow < 0 || lastColumn >= columns_ || lastRow >= rows_ ||
            firstColumn > lastColumn || firstRow > lastRow) {
            return false;
        }
        const std::int32_t open = at(lastColumn + 1, lastRow + 1) - at(firstColumn, lastRow + 1) -
                                  at(lastColumn + 1, firstRow) + at(firstColumn, firstRow);
        return open == (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);
    }

private:
    std::int32_t at(int column, int row) const {
        return sums_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_ + 1) +
                     static_cast<std::size_t>(column)];
    }

    int columns_ = 0;
    int rows_ = 0;
    // (columns + 1) x (rows + 1): the open cells left of and above each grid corner.
    std::vector<std::int32_t> sums_;
};

template <typename Open> void OpenCellSums::Count(int columns, int rows, Open open) {
    columns_ = columns;
    rows_ = rows;
    const auto stride = static_cast<std::size_t>(columns) + 1;
    sums_.assign(stride * (static_cast<std::size_t>(rows) + 1), 0);
    for (int row = 0; row < rows; ++row) {
        std::int32_t inRow = 0;
        const std::size_t above = static_cast<std::size_t>(row) * stride;
        for (int column = 0; column < columns; ++column) {
            inRow += open(row * columns + column) ? 1 : 0;
            const auto corner = static_cast<std::size_t>(column) + 1;
            sums_[above + stride + corner] = sums_[above + corner] + inRow;
        }
    }
}

} // namespace tv::nav
