/*
 * Limits an image's fill amount to 0..1, replacing NaN first because it fails both range
 * comparisons and would be stored unchanged.
 */
#include "platform/ui/Image.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

#include <cmath>

namespace tv::ui {

void Image::setFillAmount(float value) {
    if (std::isnan(value)) {
        core::Debug::LogWarning("Image '" + name() + "': fill amount is not a number; set to 0");
        value = 0.0f;
    }
    fillAmount_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace tv::ui
