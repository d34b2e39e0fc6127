/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destroying
 * takes it out, and a shape change only marks it for a later rebuild by the world. world_ is null
 * while it is not registered, and the world clears it at its own teardown, so a collider that
 * outlives the world does not call into it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace tv::physics {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

void Collider::setIsTrigger(bool value) {
    if (value != isTrigger_) {
        isTrigger_ = value;
        ShapeChanged();
    }
}

// Searches the collider's own object first and then its parents, so the nearest enabled body wins;
// it reads the scene directly and needs no built physics structure.
Rigidbody* Collider::attachedRigidbody() const {
    for (const core::Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body != nullptr && body->alive() && body->isActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

int Collider::layer() const {
    return gameObject().layer;
}

void Collider::OnEnable() {
    engine().system<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

void Collider::ShapeChanged() {
    needsBuild_ = true;
    if (world_ != nullptr) {
        world_->ColliderChanged(*this);
    }
}

Collider::RayResult Collider::ExactRay(glm::vec3 /*from*/, glm::vec3 /*to*/, float& /*fraction*/,
                                       glm::vec3& /*normal*/) const {
    return RayResult::NotExact;
}

glm::vec3 Collider::absoluteScale() const {
    // Mirrored objects have negative scales, while shape sizes must not be negative.
    return glm::abs(transform().lossyScale());
}

} // namespace tv::physics
