#pragma once

#include <array>
#include <cstdint>

namespace tv::physics {

// Which of the 32 object layers collide with which: every pair collides until told otherwise.
class LayerMatrix {
public:
    LayerMatrix();

    // Sets whether two layers ignore each other; a layer outside 0..31 is refused with an error (false).
    bool Set(int layer1, int layer2, bool ignore);
    bool Ignores(int layer1, int layer2) const;
    // The layers a layer collides with, as a mask; none for a layer outside 0..31.
    std::uint32_t mask(int layer) const;

private:
    std::array<std::uint32_t, 32> rows_{};
};

} // namespace tv::physics
