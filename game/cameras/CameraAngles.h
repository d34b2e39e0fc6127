#pragma once

#include "platform/core/math/Mathf.h"

namespace tv {

// Angle helpers of the free camera components.
struct CameraAngles {
    // Brings an angle that has wound past a full turn back by one turn, then clamps it to [min, max], so a
    // pitch limit holds however far the angle has been driven.
    static float ClampAngle(float angle, float min, float max) {
        if (angle < -360.0f) {
            angle += 360.0f;
        }
        if (angle > 360.0f) {
            angle -= 360.0f;
        }
        return core::Mathf::Clamp(angle, min, max);
    }
};

} // namespace tv
