#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/physics/contacts/ContactPoint.h"

#include <glm/glm.hpp>

#include <vector>

namespace tv::core {
class GameObject;
class Transform;
} // namespace tv::core

namespace tv::physics {

class Collider;
class Rigidbody;

// What a behaviour learns about one contact with another collider: who the other is, where the two touch and
// how fast the other came at this one.
struct Collision {
    core::Ref<Collider> collider;   // the other collider
    core::Ref<Rigidbody> rigidbody; // the other collider's body; empty for a static collider
    // The other's velocity as seen from this object, taken as the contact was found (before the step's
    // solver pushed the two apart), so its length is the speed of the impact.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
    // The other collider's object and transform, or null once it is gone.
    core::GameObject* gameObject() const;
    core::Transform* transform() const;
};

} // namespace tv::physics
