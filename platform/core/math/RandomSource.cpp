#include "platform/core/math/RandomSource.h"

namespace tv::core {

void RandomSource::Seed(std::uint64_t seed) {
    seed_ = seed;
    // Both halves go in whole, so seeds that differ only in their upper bits start different sequences; the
    // standard fixes seed_seq's mixing, so the sequence is the same with every library.
    std::seed_seq halves{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    generator_.seed(halves);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely without relying on a library distribution.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(generator_());
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float RandomSource::value() {
    return static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(generator_())) / 4294967295.0);
}

} // namespace tv::core
