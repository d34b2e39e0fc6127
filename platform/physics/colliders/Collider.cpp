/*
 * Ties a collider's life to its record in the PhysicsWorld. Enabling registers it, disabling or
 * destroying it unregisters it, and a change to its shape is passed on through the record. A null
 * record_ means the collider is not in the world, so each use of it is guarded.
 */
#include "platform/physics/colliders/Collider.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/ColliderRecord.h"
#include "platform/physics/world/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <string>

namespace tv::physics {

Collider::Collider() = default;

Collider::~Collider() {
    if (record_ != nullptr) {
        record_->world.Unregister(*record_);
    }
}

void Collider::setIsTrigger(bool value) {
    if (value != isTrigger_) {
        isTrigger_ = value;
        ShapeChanged();
    }
}

// Starts at the collider's own object and climbs to the root. A disabled body does not end the
// search, so a live one further up can still be found.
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
    // record_ goes in by reference because the record keeps a handle to this very pointer, which
    // the world clears when the collider leaves.
    engine().system<PhysicsWorld>().Register(*this, record_);
}

void Collider::OnDisable() {
    if (record_ != nullptr) {
        record_->world.Unregister(*record_);
    }
}

// Hands the verdict back so that setShapeValue can log and skip the assignment in one test.
bool Collider::refuseShapeValue(bool bad, const char* kind, const char* reason) const {
    if (bad) {
        core::Debug::LogError(std::string(kind) + " on '" + gameObject().name + "': " + reason);
    }
    return bad;
}

void Collider::ShapeChanged() {
    // Outside the world there is nothing to rebuild; a new record starts with needsBuild set.
    if (record_ != nullptr) {
        record_->world.ColliderChanged(*record_);
    }
}

Collider::RayResult Collider::ExactRay(glm::vec3 /*from*/, glm::vec3 /*to*/, float& /*fraction*/,
                                       glm::vec3& /*normal*/) const {
    // Shapes without an exact test land here, with fraction and normal left untouched.
    return RayResult::NotExact;
}

glm::vec3 Collider::absoluteScale() const {
    // Mirrored objects have negative scale, which would turn extents negative: (-2, 1, 1) becomes
    // (2, 1, 1).
    return glm::abs(transform().lossyScale());
}

glm::vec3 Collider::shapeScale() const {
    return record_ != nullptr ? record_->syncedScale : glm::vec3(1.0f);
}

} // namespace tv::physics
