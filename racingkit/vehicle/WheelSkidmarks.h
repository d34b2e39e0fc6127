#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/physics/wheels/WheelCollider.h"

namespace tv {

class Skidmarks;

// Leaves a skid mark under one wheel every physics step while the wheel slides sideways beyond
// startSlipValue, chaining the marks into one strip until the slide stops.
class WheelSkidmarks : public core::Behaviour {
public:
    core::Ref<core::GameObject> skidCaller; // the car's root object, whose body's speed leads the mark
    float startSlipValue = 0.2f;
    core::Ref<Skidmarks> skidmarks;
    int lastSkidmark = -1;
    core::Ref<physics::WheelCollider> wheel_col;

    void Start() override;
    void FixedUpdate() override;

private:
    glm::vec3 callerVelocity() const;
};

} // namespace tv
