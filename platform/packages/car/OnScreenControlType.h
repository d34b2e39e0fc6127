#pragma once

namespace tv::packages {

// Which controls drive the player's car. The three on-screen kinds take throttle, brake, hand brake and boost
// from the touch buttons and differ in steering: the left/right buttons, the on-screen steering wheel, or
// tilting the phone. None means no on-screen controls: the keyboard drives.
enum class OnScreenControlType { TouchButtons = 0, SteeringWheel = 1, Tilt = 2, None = 3 };

} // namespace tv::packages
