#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv::ui {
class PointerHold;
} // namespace tv::ui

namespace tv::packages {

class SteeringWheel;

// The car package's on-screen drive controls, on the driving canvas: which touch button is which, and the
// on-screen steering wheel. The player's car finds the one live instance and reads it while the settings
// asset's control type is an on-screen one.
//
// Each control type shows its own way of steering: the left and right buttons for touch buttons, the wheel
// for the steering wheel, neither for tilt; gas, brake, hand brake and boost show for all three.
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
    core::Ref<SteeringWheel> wheel;
    // -1..1, the on-screen wheel's turn, taken from `wheel` every frame while there is one.
    float steeringWheel = 0.0f;
    // Sideways tilt (in g) that gives full lock while the control type is tilt.
    float tiltForFullLock = 0.5f;

    static bool Pressed(const core::Ref<ui::PointerHold>& button);

    void OnEnable() override;
    void Update() override;

private:
    // Shows the steering controls of the chosen control type and hides the others.
    void showSteeringControls() const;
};

} // namespace tv::packages
