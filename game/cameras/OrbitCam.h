#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace tv {

// Orbits its camera around `target` at a fixed distance while the player drags with the primary mouse
// button; the turn carries on after the button is let go and dies away at a rate set by `smoothTime`.
class OrbitCam : public core::Behaviour {
public:
    core::Ref<core::Transform> target;
    float distance = 5.0f;
    float xSpeed = 120.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float smoothTime = 2.0f;
    // Yaw and pitch of the orbit in degrees; the pitch stays within the limits, the yaw has none.
    float rotationYAxis = 0.0f;
    float rotationXAxis = 0.0f;
    // Degrees per frame still to turn.
    float velocityX = 0.0f;
    float velocityY = 0.0f;

    void Start() override;
    void LateUpdate() override;

private:
    void takeDrag();
};

} // namespace tv
