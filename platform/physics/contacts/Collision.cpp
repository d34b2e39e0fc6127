/*
 * Resolves the collider reference on each call instead of storing pointers to its object and
 * transform, so a kept Collision yields null after the collider is gone.
 */
#include "platform/physics/contacts/Collision.h"

#include "platform/core/objects/GameObject.h"
#include "platform/physics/colliders/Collider.h"

namespace tv::physics {

core::GameObject* Collision::gameObject() const {
    Collider* other = collider.get();
    return other ? &other->gameObject() : nullptr;
}

core::Transform* Collision::transform() const {
    Collider* other = collider.get();
    return other ? &other->transform() : nullptr;
}

} // namespace tv::physics
