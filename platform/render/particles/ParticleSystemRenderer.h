#pragma once

#include "platform/render/renderers/Renderer.h"

namespace tv::render {

// Draws the particles of the ParticleSystem on the same object with this renderer's material.
class ParticleSystemRenderer final : public Renderer {};

} // namespace tv::render
