#pragma once

namespace tv::render {

// Scene-wide rendering settings of the running engine.
class RenderSettings {
public:
    // The strength of every lens flare in the scene, 0 (none) upwards.
    static float flareStrength();
    // A negative strength or one that is not a number is refused with an error.
    static void setFlareStrength(float value);
};

} // namespace tv::render
