#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace tv::ui {

// A picture on screen: a named sprite, a tint and a fill amount for bars and radial gauges.
class Image final : public Graphic {
public:
    std::string sprite;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1; a value that is not a number reads as 0 (with a warning) so a broken bar never
    // passes a NaN on to whatever reads it back.
    void setFillAmount(float value);

private:
    float fillAmount_ = 1.0f;
};

} // namespace tv::ui
