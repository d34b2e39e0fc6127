/*
 * Keeps one flare strength in the current GraphicsState and accepts only finite values from zero
 * up.
 */
#include "platform/render/settings/RenderSettings.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/settings/GraphicsState.h"

#include <cmath>

namespace tv::render {

float RenderSettings::flareStrength() {
    return GraphicsState::current().flareStrength;
}

void RenderSettings::setFlareStrength(float value) {
    // Written as a negated >= so that NaN fails it too; infinity is left to the second test. The
    // old strength stays after a refusal.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        core::Debug::LogError("RenderSettings: a flare strength must be zero or more");
        return;
    }
    GraphicsState::current().flareStrength = value;
}

} // namespace tv::render
