#pragma once

#include "platform/render/renderers/Renderer.h"

namespace tv::render {

// Draws the mesh of the MeshFilter on the same object with this renderer's materials.
class MeshRenderer final : public Renderer {};

} // namespace tv::render
