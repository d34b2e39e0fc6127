/*
 * Reads whether a button is held, checking for an empty reference before touching the flag.
 */
#include "platform/packages/car/CarTouchControls.h"

#include "platform/ui/PointerHold.h"

namespace tv::packages {

bool CarTouchControls::Pressed(const core::Ref<ui::PointerHold>& button) {
    const ui::PointerHold* hold = button.get();
    return hold != nullptr && hold->pressing;
}

} // namespace tv::packages
