#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tv::ui {
class PointerHold;
} // namespace tv::ui

namespace tv::packages {

// The car package's on-screen drive controls, on the driving canvas: which touch button is which, and the
// on-screen steering wheel's value. The player's car finds the one live instance and reads it while the
// settings asset's control type is an on-screen one.
//
// Each button's `pressing` flag is the input: it is read whether or not the button component is enabled
// (switching the component off only keeps the finger from reaching it), so game code may hold an input by
// setting `pressing` itself. An empty reference reads as not pressed.
class CarTouchControls : public core::Behaviour {
public:
    core::Ref<ui::PointerHold> gasButton;
    core::Ref<ui::PointerHold> brakeButton;
    core::Ref<ui::PointerHold> leftButton;
    core::Ref<ui::PointerHold> rightButton;
    core::Ref<ui::PointerHold> handbrakeButton;
    core::Ref<ui::PointerHold> boostButton;
    // -1..1, written by the on-screen steering wheel while the control type is the steering wheel.
    float steeringWheel = 0.0f;
    // Sideways tilt (in g) that gives full lock while the control type is tilt.
    float tiltForFullLock = 0.5f;

    static bool Pressed(const core::Ref<ui::PointerHold>& button);
};

} // namespace tv::packages
