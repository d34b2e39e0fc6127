#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

#include <glm/glm.hpp>

namespace tv {

// Keeps its camera at a fixed world offset from `target`, looking at it.
class CameraFollow : public core::Behaviour {
public:
    core::Ref<core::Transform> target;
    glm::vec3 offset{0.0f};

    void Update() override;
};

} // namespace tv
