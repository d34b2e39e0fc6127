/*
 * Stores a changed state before telling listeners; a repeat does nothing.
 */
#include "platform/ui/Toggle.h"

namespace tv::ui {

void Toggle::setIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    onValueChanged.Invoke(value);
}

} // namespace tv::ui
