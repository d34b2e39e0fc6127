#pragma once

#include "platform/core/objects/Behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace tv {

// Holds its object at its starting local rotation turned by `rotationX` (about up) and `rotationY` (about
// the side axis), within limits. It reads no input itself: whatever drives it sets the two angles.
class SmoothMouseLook : public core::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
    void Update() override;
};

} // namespace tv
