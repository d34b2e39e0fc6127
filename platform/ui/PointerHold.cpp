/*
 * Tracks the finger in held_ apart from `pressing`, and updates both before the listeners run, so
 * they read the new state.
 */
#include "platform/ui/PointerHold.h"

namespace tv::ui {

void PointerHold::OnPointerDown() {
    held_ = true;
    pressing = true;
    onPointerDown.Invoke();
}

void PointerHold::OnPointerUp() {
    if (!held_) {
        return;
    }
    held_ = false;
    pressing = false;
    onPointerUp.Invoke();
}

} // namespace tv::ui
