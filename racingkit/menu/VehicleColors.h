#pragma once

#include "platform/core/math/Color.h"
#include "platform/render/renderers/Material.h"

namespace tv {

// The colours of a showroom vehicle's rims and tyre smoke: on its two materials and in the kit's store,
// one colour key each per vehicle number.
class VehicleColors {
public:
    static constexpr core::Color kDefaultRims = core::Color::white();
    static constexpr core::Color kDefaultSmoke{0.8f, 0.8f, 0.8f, 0.2f};
    // Smoke is always a little see-through, whatever the swatch's alpha.
    static constexpr float kSmokeAlpha = 0.2f;

    // The stored colours, or the defaults where none is stored (all four components zero). The rims take
    // theirs in "_DiffuseColor", not in the "_Color" that painting writes.
    static void Restore(render::Material* rims, render::Material* smoke, int number);
    // Paints the rims' "_Color" and stores the colour as the material reads it back.
    static void PaintRims(render::Material* rims, int number, core::Color color);
    // Paints the smoke's "_TintColor" with the smoke alpha and stores it likewise.
    static void PaintSmoke(render::Material* smoke, int number, core::Color color);
};

} // namespace tv
