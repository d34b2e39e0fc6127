#pragma once

namespace tv::services {

// A banner view's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }

    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

} // namespace tv::services
