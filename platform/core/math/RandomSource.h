#pragma once

#include <cstdint>
#include <random>

namespace tv::core {

// The engine's one seedable random generator. The mapping from raw numbers to ranges is our own, so a seed
// gives the same sequence with every standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    float value();

private:
    std::uint64_t seed_ = 1;
    std::mt19937 generator_;
};

} // namespace tv::core
