#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tv::window {

// An RGBA picture, 8 bits a channel, rows from the top. Screenshots are read back into it.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at x from the left and y from the top; the picture must hold it.
    std::array<std::uint8_t, 4> at(int x, int y) const {
        const auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

} // namespace tv::window
