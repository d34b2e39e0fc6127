#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"

namespace tv::render {

// The flare a bright light throws into the lens; the scene-wide strength is RenderSettings::flareStrength.
class LensFlare final : public core::Behaviour {
public:
    float brightness = 1.0f;
    core::Color color = core::Color::white();
    float fadeSpeed = 3.0f;
};

} // namespace tv::render
