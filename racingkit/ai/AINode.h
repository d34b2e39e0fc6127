#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

namespace tv {

// One waypoint of a kit race track. The nodes form a closed chain along the driving direction, and every
// node faces its next node: the cars' progress, wrong-way and reset tests rely on both.
class AINode : public core::Behaviour {
public:
    struct NodeSetting {
        bool brakeing = false; // the node lies before a bend: a fast car steering here is told to brake
    };

    core::Ref<core::Transform> nextNode;
    core::Ref<core::Transform> previousNode;
    NodeSetting nodeSetting;
    core::Color GizmosColor = core::Color::white();

    // The marker an editor view draws for the node: a sphere of radius 1 at its position.
    struct Marker {
        glm::vec3 center{0.0f};
        float radius = 1.0f;
        core::Color color;
    };

    // The editor pass: turns the node to face its next node (nothing when it has none) and returns its
    // marker, red for a braking node. Scene builders run it once the chain is linked.
    Marker OnDrawGizmos();
};

} // namespace tv
