#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"

namespace tv::render {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

// A light in the scene: brake and reverse lights, lamps and the sun. Headless its settings are state.
class Light final : public core::Behaviour {
public:
    LightType type = LightType::Point;
    core::Color color = core::Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    LightShadows shadows = LightShadows::None;
};

} // namespace tv::render
