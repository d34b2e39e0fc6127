/*
 * Maps linear progress to eased progress with one closed formula per curve. The ends are settled
 * before the switch, so rounding in a formula never shows at 0 or 1.
 */
#include "platform/tween/Ease.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

namespace tv::tween {
namespace {

constexpr float kBack = 1.70158f; // how far the Back curves overshoot (about 10 percent)
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kHalfPi = core::Mathf::PI * 0.5f;

float Cube(float x) {
    return x * x * x;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        // Halfway through the time this gives 0.5 * 1.5 = 0.75.
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1.0f - Cube(1.0f - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(1.0f - t);
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * core::Mathf::PI));
    case Ease::InBack:
        return (kBack + 1.0f) * Cube(t) - kBack * t * t;
    case Ease::OutBack:
        return 1.0f + (kBack + 1.0f) * Cube(t - 1.0f) + kBack * (t - 1.0f) * (t - 1.0f);
    case Ease::InOutBack: {
        // Doubling t gives each half its own run; both meet at 0.5 when u is 1. At t = 0.25, u is
        // 0.5 and the result is about -0.1, the dip below the start.
        const float u = 2.0f * t;
        if (u < 1.0f) {
            return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
        }
        const float v = u - 2.0f;
        return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
    }
    }
    return t;
}

} // namespace tv::tween
