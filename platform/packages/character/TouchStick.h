#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <glm/vec2.hpp>

#include <string>

namespace tv::ui {
class RectTransform;
} // namespace tv::ui

namespace tv::packages {

// The on-screen stick the walking character follows: a drag control (ui::PointerDrag on the same object)
// whose finger, measured from the stick's centre, becomes the "Horizontal" and "Vertical" axes (up is +1,
// right is +1), full travel at the stick's edge. A knob (a child image) follows the finger within the
// stick. When the finger lifts, or the stick leaves the screen, the axes go back to the keyboard.
class TouchStick : public core::Behaviour {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // A finger this close to the centre (in the stick's half sizes) reads as no push, so a resting thumb
    // does not creep.
    float deadZone = 0.1f;
    core::Ref<ui::RectTransform> knob;

    void Update() override;
    void OnDisable() override;

private:
    void placeKnob(glm::vec2 push) const;
    void letGo();

    bool pushing_ = false;
};

} // namespace tv::packages
