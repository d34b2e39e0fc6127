#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/physics/queries/LayerMask.h"
#include "platform/render/renderers/LineRenderer.h"

#include <glm/glm.hpp>

namespace tv {

// Draws the navigation-mesh path from its own object to `destination` with the line renderer on the same
// object, a little above the ground, and redraws it at an interval so the line follows the object as it
// moves, until stopped.
class NavmeshPathDraw : public core::Behaviour {
public:
    // Exactly the origin means there is no destination.
    glm::vec3 destination{0.0f};
    bool recalculatePath = true;
    // Seconds between redraws; 0 redraws every frame.
    float recalculationTime = 0.0f;
    physics::LayerMask groundLayers;
    float offsetHeight = 0.0f;

    void Awake() override;
    void Update() override;

    void Draw();
    // Hides the line and holds the periodic redraws until the next Draw.
    void Stop();

private:
    // `origin` dropped to the height of the ground object below it (its pivot, not the hit point), or
    // unchanged when no ground lies below.
    glm::vec3 DownwardRay(glm::vec3 origin) const;

    // One path object serves every query rather than a fresh one per redraw.
    nav::NavMeshPath path;
    core::Ref<render::LineRenderer> lr;
    float time = 0.0f;
    bool stopped = false;
};

} // namespace tv
