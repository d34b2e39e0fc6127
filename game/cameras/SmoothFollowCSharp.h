#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace tv {

// A chase camera that trails `target` at `distance` behind and `height` above it, easing into the target's
// heading and height rather than snapping to them.
class SmoothFollowCSharp : public core::Behaviour {
public:
    core::Ref<core::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    void LateUpdate() override;
};

} // namespace tv
