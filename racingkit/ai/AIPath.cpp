/*
 * Numbers the path object's children by their order and links each one's node to its neighbours by
 * looking those numbers up as names. Nothing is drawn here: the pass returns one line for each
 * forward link it finds.
 */
#include "racingkit/ai/AIPath.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "racingkit/ai/AINode.h"

#include <string>

namespace tv {
namespace {

// Number 0 names no sibling, so the first child gets no previous node from this pass.
core::Transform* sibling(core::Transform& parent, int number) {
    return number > 0 ? parent.Find(std::to_string(number)) : nullptr;
}

} // namespace

std::vector<AIPath::Line> AIPath::OnDrawGizmos() {
    std::vector<Line> lines;
    core::Transform& parent = transform();
    int k = 1;
    // Renaming a child comes before its neighbours are looked up by name, as the walk goes in child order.
    for (core::Transform* child : std::vector<core::Transform*>(parent.children())) {
        auto* node = child->GetComponent<AINode>();
        if (node == nullptr) {
            node = &child->gameObject().AddComponent<AINode>();
        }
        node->GizmosColor = pathColor;
        const std::string number = std::to_string(k);
        if (child->gameObject().name != number) {
            child->gameObject().name = number;
        }
        // A link is written only when the named sibling is found. Otherwise the old value stays,
        // so a link set in the scene from the last node to the first survives the pass.
        if (core::Transform* next = sibling(parent, k + 1)) {
            lines.push_back({child->position(), next->position()});
            node->nextNode = next;
        }
        if (core::Transform* previous = sibling(parent, k - 1)) {
            node->previousNode = previous;
        }
        ++k;
    }
    return lines;
}

} // namespace tv
