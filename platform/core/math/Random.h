#pragma once

namespace tv::core {

// The running engine's random source, as game code calls it.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

} // namespace tv::core
