/*
 * Feeds a dragged finger's offset into the named input axes each frame and gives the axes back
 * when the drag ends or the stick is disabled. A flag records whether this stick holds the axes,
 * and both ways out share one release step, so they are cleared once per hold.
 */
#include "platform/packages/character/TouchStick.h"

#include "platform/core/objects/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace tv::packages {

void TouchStick::Update() {
    const ui::PointerDrag* drag = GetComponent<ui::PointerDrag>();
    if (drag == nullptr || !drag->dragging()) {
        letGo();
        return;
    }
    glm::vec2 push = drag->offset();
    const float length = glm::length(push);
    // Scaling the whole vector keeps its direction: (0.9, 1.2) has length 1.5 and becomes (0.6,
    // 0.8).
    if (length > 1.0f) {
        push /= length;
    }
    placeKnob(push);
    // The knob was placed first, so it follows the finger even inside the dead zone. The axes are
    // then set to 0 rather than cleared, so the stick still holds them.
    if (length < deadZone) {
        push = glm::vec2(0.0f);
    }
    input::InputState& input = input::Input::state();
    input.SetAxis(horizontalAxis, push.x);
    input.SetAxis(verticalAxis, push.y);
    pushing_ = true;
}

void TouchStick::OnDisable() {
    letGo();
}

void TouchStick::letGo() {
    placeKnob(glm::vec2(0.0f));
    if (!pushing_) {
        return;
    }
    // Only a stick that was pushing lets go, so a stick at rest leaves the axes to whoever else sets them.
    pushing_ = false;
    input::InputState& input = input::Input::state();
    input.ClearAxis(horizontalAxis);
    input.ClearAxis(verticalAxis);
}

void TouchStick::placeKnob(glm::vec2 push) const {
    ui::RectTransform* top = knob.get();
    const ui::RectTransform* base = GetComponent<ui::RectTransform>();
    if (top != nullptr && base != nullptr) {
        // Offsets are in half sizes: a push of 1 on a base 200 wide moves the knob 100.
        top->anchoredPosition = push * base->sizeDelta * 0.5f;
    }
}

} // namespace tv::packages
