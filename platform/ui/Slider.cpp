/*
 * Each setter refuses NaN before any field changes, then assign() clamps the value and calls the
 * listeners only when the stored value really changes.
 */
#include "platform/ui/Slider.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tv::ui {

bool Slider::accept(float value, const char* what) const {
    // NaN fails both comparisons in clamped() and would come out unchanged, so it has to be
    // stopped here.
    if (std::isnan(value)) {
        core::Debug::LogError("Slider '" + name() + "': " + what + " is not a number; left as it was");
        return false;
    }
    return true;
}

// A range set upside down (minimum above maximum) pins the value at the minimum rather than failing.
float Slider::clamped(float value) const {
    if (value < minValue_) {
        return minValue_;
    }
    // With minimum 5 and maximum 2, a value of 7 exceeds the maximum and becomes max(2, 5) = 5.
    return value > maxValue_ ? std::max(maxValue_, minValue_) : value;
}

void Slider::assign(float value, bool notify) {
    const float next = clamped(value);
    if (next == value_) {
        return;
    }
    // Stored before the listeners run, so one that reads value() sees the new state.
    value_ = next;
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::setValue(float value) {
    if (accept(value, "value")) {
        assign(value, true);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    if (accept(value, "value")) {
        assign(value, false);
    }
}

void Slider::setMinValue(float value) {
    if (accept(value, "minimum")) {
        minValue_ = value;
        assign(value_, true);
    }
}

void Slider::setMaxValue(float value) {
    if (accept(value, "maximum")) {
        maxValue_ = value;
        assign(value_, true);
    }
}

float Slider::normalizedValue() const {
    // An empty or inverted range gives 0 instead of dividing by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

} // namespace tv::ui
