#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace tv::ui {

// A value picked on a track between a minimum and a maximum. The value always stays within the range;
// listeners hear of it only when it actually changes.
class Slider final : public Selectable {
public:
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to minValue..maxValue; a value that is not a number is refused with an error and changes
    // nothing.
    void setValue(float value);
    void SetValueWithoutNotify(float value);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Moving a bound brings the value back into the range, telling the listeners if it moves.
    void setMinValue(float value);
    void setMaxValue(float value);

    // The value's place on the track, 0 at the minimum and 1 at the maximum.
    float normalizedValue() const;

private:
    bool accept(float value, const char* what) const;
    float clamped(float value) const;
    void assign(float value, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

} // namespace tv::ui
