#pragma once

namespace tv::tween {

// The shape of a tween's progress over its duration. The Back curves overshoot the end and come back.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// Tweens that name no ease slow down towards their end, the usual default of tweening libraries.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t; t is limited to 0..1, and the ends map exactly to 0 and 1.
float Evaluate(Ease ease, float t);

} // namespace tv::tween
