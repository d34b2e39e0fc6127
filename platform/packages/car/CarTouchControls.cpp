/*
 * Polls the chosen control type every frame to show the matching steering controls, and copies the
 * wheel's turn into a field for readers. Because it polls, a changed setting shows on the next
 * Update without any notification.
 */
#include "platform/packages/car/CarTouchControls.h"

#include "platform/core/objects/GameObject.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/car/SteeringWheel.h"
#include "platform/ui/PointerHold.h"

namespace tv::packages {
bool CarTouchControls::Pressed(const core::Ref<ui::PointerHold>& button) {
    const ui::PointerHold* hold = button.get();
    return hold != nullptr && hold->pressing;
}

void CarTouchControls::OnEnable() {
    showSteeringControls();
}

void CarTouchControls::Update() {
    showSteeringControls();
    // Without a wheel the field keeps its last value.
    if (const SteeringWheel* turned = wheel.get()) {
        steeringWheel = turned->value();
    }
}

void CarTouchControls::showSteeringControls() const {
    const OnScreenControlType type = CarSettings::Instance().onScreenControlType;
    // Any type other than wheel or tilt shows the buttons.
    const bool buttons = type != OnScreenControlType::SteeringWheel && type != OnScreenControlType::Tilt;
    core::SetActive(leftButton, buttons);
    core::SetActive(rightButton, buttons);
    core::SetActive(wheel, type == OnScreenControlType::SteeringWheel);
}

} // namespace tv::packages
