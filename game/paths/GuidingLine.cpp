#include "game/paths/GuidingLine.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"

namespace tv {

void GuidingLine::Start() {
    pathPoints.clear();
    for (const auto& waypoint : waypoints) {
        if (!waypoint) {
            core::Debug::LogWarning("GuidingLine on " + gameObject().name +
                                    ": a waypoint is missing; left out");
            continue;
        }
        pathPoints.push_back(waypoint->position());
    }
    if (!lineRenderer) {
        core::Debug::LogWarning("GuidingLine on " + gameObject().name + ": no line renderer to draw with");
        return;
    }
    lineRenderer->setPositionCount(static_cast<int>(pathPoints.size()));
    lineRenderer->SetPositions(pathPoints);
}

void GuidingLine::Update() {
    UpdateLineTransparency();
}

void GuidingLine::UpdateLineTransparency() {
    if (!lineRenderer || !player || lineRenderer->positionCount() == 0) {
        return;
    }
    const glm::vec3 end = lineRenderer->GetPosition(lineRenderer->positionCount() - 1);
    const float distance = glm::length(player->position() - end);
    // Only a fade distance of zero would divide by zero; such a line stays fully shown. A negative one
    // gives a negative ratio, which the clamp turns into a hidden line.
    const float shown = fadeDistance != 0.0f ? core::Mathf::Clamp01(distance / fadeDistance) : 1.0f;
    core::Color color = lineRenderer->startColor;
    color.a = maxAlpha * shown;
    lineRenderer->startColor = color;
    lineRenderer->endColor = color;
}

} // namespace tv
