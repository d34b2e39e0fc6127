#pragma once

#include "game/paths/NavmeshPathDraw.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace tv {

// Points a path drawer at a scene object and lets the keyboard stop (S) and redraw (A) its path.
class DrawAndStopInputs : public core::Behaviour {
public:
    core::Ref<core::Transform> destinationTransform;
    core::Ref<NavmeshPathDraw> navmeshDraw;

    void Start() override;
    void Update() override;
};

} // namespace tv
