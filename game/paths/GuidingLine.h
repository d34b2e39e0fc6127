#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/renderers/LineRenderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace tv {

// A fixed guide line through waypoints placed in the scene. It fades out as the player nears its end, so
// the line vanishes once the player has arrived where it leads.
class GuidingLine : public core::Behaviour {
public:
    core::Ref<core::Transform> player;
    std::vector<core::Ref<core::Transform>> waypoints;
    core::Ref<render::LineRenderer> lineRenderer;
    // Distance from the line's end at which the line is fully shown.
    float fadeDistance = 10.0f;
    float maxAlpha = 1.0f;

    void Start() override;
    void Update() override;

    void UpdateLineTransparency();

private:
    // Taken once: the line does not follow waypoints that move later.
    std::vector<glm::vec3> pathPoints;
};

} // namespace tv
