/*
 * Resolves a ray hit from the collider it struck to the body or object that moves with it,
 * fetching the collider anew on each call because it may be gone by then.
 */
#include "platform/physics/queries/RaycastHit.h"

#include "platform/core/objects/GameObject.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"

namespace tv::physics {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* hit = collider.get();
    return hit ? hit->attachedRigidbody() : nullptr;
}

core::Transform* RaycastHit::transform() const {
    Collider* hit = collider.get();
    if (hit == nullptr) {
        return nullptr;
    }
    Rigidbody* body = hit->attachedRigidbody();
    return body ? &body->transform() : &hit->transform();
}

} // namespace tv::physics
