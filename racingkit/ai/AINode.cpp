/*
 * Turns a waypoint towards its successor and describes its marker; the last node without one keeps
 * its rotation.
 */
#include "racingkit/ai/AINode.h"

#include "platform/core/objects/Transform.h"

namespace tv {

AINode::Marker AINode::OnDrawGizmos() {
    if (nextNode) {
        transform().LookAt(nextNode->position());
    }
    return {transform().position(), 1.0f, nodeSetting.brakeing ? core::Color(1, 0, 0, 1) : GizmosColor};
}

} // namespace tv
