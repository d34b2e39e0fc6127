/*
 * Owns the records that tie components to Bullet objects, and drives the step. Registering only
 * creates a record and marks the structure dirty; EnsureBuilt later attaches colliders to bodies,
 * rebuilds bodies and recounts wheels. FixedStep and Raycast both run syncToBullet first, which
 * drops destroyed components, applies the structure and passes on moved transforms. Wheel rays
 * skip that sync and rely on the step having done it.
 */
#include "platform/physics/world/PhysicsWorld.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/physics/bodies/BodyRecord.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/ColliderRecord.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/physics/wheels/WheelRecord.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/BulletWorld.h"

#include <algorithm>
#include <cmath>

namespace tv::physics {
namespace {

// Erasing destroys the record, so the reference passed in dangles afterwards and callers must not
// touch it again.
template <class Record> void EraseRecord(std::vector<std::unique_ptr<Record>>& list, const Record& record) {
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == &record; });
    if (at != list.end()) {
        list.erase(at);
    }
}

} // namespace

// Members are initialised in the order the header declares them, so bullet_, gravity_ and layers_
// must stay declared ahead of structure_, poses_ and rays_, which are built from them.
PhysicsWorld::PhysicsWorld(core::Engine& /*engine*/)
    : bullet_(std::make_unique<BulletWorld>()), structure_(bullet_->world, layers_, gravity_),
      poses_(structure_, bullet_->world), rays_(bullet_->broadphase) {
    bullet_->world.setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive the world at engine teardown: take every object out of Bullet and cut the links.
    for (const std::unique_ptr<ColliderRecord>& collider : colliders_) {
        // An object without a broadphase handle is not in the Bullet world, so there is nothing to
        // take out.
        if (collider->object && collider->object->getBroadphaseHandle()) {
            bullet_->world.removeCollisionObject(collider->object.get());
        }
        collider->handle = nullptr;
    }
    for (const std::unique_ptr<BodyRecord>& body : bodies_) {
        structure_.RemoveBody(*body);
        body->handle = nullptr;
    }
    for (const std::unique_ptr<WheelRecord>& wheel : wheels_) {
        wheel->handle = nullptr;
    }
    // The records go before the Bullet world they were in: bodies first, then the shapes their compounds use.
    bodies_.clear();
    wheels_.clear();
    colliders_.clear();
}

// ---- registration -------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider, ColliderRecord*& handle) {
    colliders_.push_back(std::make_unique<ColliderRecord>(*this, collider, handle, nextId_++));
    // Each record has its own allocation, so this address stays valid when the vector grows or
    // other records are erased.
    handle = colliders_.back().get();
    structure_.MarkDirty();
}

void PhysicsWorld::Unregister(ColliderRecord& collider) {
    // Contacts and structure let go of the collider while its record still exists; the erase at
    // the end frees it.
    contacts_.Forget(collider);
    structure_.Detach(collider);
    collider.handle = nullptr;
    EraseRecord(colliders_, collider);
}

void PhysicsWorld::ColliderChanged(ColliderRecord& collider) {
    collider.needsBuild = true;
    structure_.MarkDirty();
}

void PhysicsWorld::Register(Rigidbody& body, BodyRecord*& handle) {
    bodies_.push_back(std::make_unique<BodyRecord>(*this, body, handle, nextId_++));
    handle = bodies_.back().get();
    structure_.MarkDirty();
}

void PhysicsWorld::Unregister(BodyRecord& record) {
    Rigidbody& body = record.body;
    // This has to come while the Bullet body still exists, as rigid.reset() below destroys it.
    if (record.rigid) {
        body.KeepVelocity(WorldKey{});
    }
    structure_.RemoveBody(record);
    // The parts lose their owner and their slot in the compound, and the next applyStructure
    // attaches them to whatever body findBody then meets further up, or to none.
    for (Collider* child : record.colliders) {
        ColliderRecord& part = *child->record();
        part.body = nullptr;
        part.childIndex = -1;
        part.needsBuild = true;
    }
    record.colliders.clear();
    record.rigid.reset();
    record.compound.reset();
    for (const std::unique_ptr<ColliderRecord>& collider : colliders_) {
        if (collider->body == &body) {
            structure_.Detach(*collider); // a trigger that followed the body waits to be rebuilt as static
            collider->needsBuild = true;
        }
    }
    // A wheel that leaves follows its body pointer to the body's record, so no wheel may keep a
    // pointer to a body whose record is gone.
    for (const std::unique_ptr<WheelRecord>& wheel : wheels_) {
        if (wheel->body == &body) {
            wheel->body = nullptr;
        }
    }
    record.handle = nullptr;
    EraseRecord(bodies_, record);
    structure_.MarkDirty();
}

void PhysicsWorld::Register(WheelCollider& wheel, WheelRecord*& handle) {
    wheels_.push_back(std::make_unique<WheelRecord>(*this, wheel, handle));
    handle = wheels_.back().get();
    structure_.MarkDirty();
}

void PhysicsWorld::Unregister(WheelRecord& wheel) {
    // A leaving wheel does not mark the structure dirty, so no recount follows and the body's
    // count is lowered here.
    if (wheel.body != nullptr) {
        --wheel.body->record()->wheelCount;
    }
    wheel.handle = nullptr;
    EraseRecord(wheels_, wheel);
}

void PhysicsWorld::RefreshBody(BodyRecord& body) {
    if (!body.rigid || body.needsBuild) {
        return;
    }
    // Bullet keeps the pairs it has found, and PairFilter's answer depends on the body's state,
    // such as isKinematic. Leaving and rejoining has the pairs judged again, for the body and for
    // the separate objects that follow it.
    structure_.RemoveBody(body);
    structure_.AddBody(body);
    for (const std::unique_ptr<ColliderRecord>& collider : colliders_) {
        if (collider->body == &body.body && collider->object) {
            structure_.Readd(*collider);
        }
    }
}

void PhysicsWorld::BodyMoved(BodyRecord& body) {
    // The step's own box pass skips kinematic and sleeping bodies, so a moved one needs its box
    // refreshed here for rays to find it.
    if (body.rigid && body.rigid->getBroadphaseHandle()) {
        bullet_->world.updateSingleAabb(body.rigid.get());
    }
}

void PhysicsWorld::Teleport(BodyRecord& body) {
    // Passes the Transform's pose on at once instead of leaving it for SyncBody to notice. A body
    // waiting for its rebuild is skipped.
    if (body.rigid && !body.needsBuild) {
        const core::Transform& frame = body.body.transform();
        structure_.Teleport(body, frame.position(), frame.rotation(), false);
    }
}

// ---- structure ----------------------------------------------------------------------------------------

void PhysicsWorld::EnsureBuilt() {
    if (structure_.dirty()) {
        applyStructure();
    }
}

// The order matters: colliders are attached before the bodies are rebuilt, and the body loop
// zeroes the wheel counts before the wheel loop adds them up. A car with four wheels thus ends at
// 4 however often this runs.
void PhysicsWorld::applyStructure() {
    rays_.ForgetWheelArea();
    for (const std::unique_ptr<ColliderRecord>& collider : colliders_) {
        structure_.Attach(*collider, findBody(collider->collider.transform()));
    }
    for (const std::unique_ptr<BodyRecord>& body : bodies_) {
        if (body->needsBuild) {
            structure_.RebuildBody(*body);
        }
        body->wheelCount = 0;
    }
    for (const std::unique_ptr<WheelRecord>& wheel : wheels_) {
        wheel->body = findBody(wheel->wheel.transform());
        if (wheel->body != nullptr) {
            ++wheel->body->record()->wheelCount;
        }
    }
    structure_.MarkBuilt();
}

// Starts at the object itself and climbs through its parents, so with nested bodies the nearest
// one wins. A body that is destroyed, unregistered or in another world is passed over and the
// climb goes on.
Rigidbody* PhysicsWorld::findBody(const core::Transform& from) const {
    for (const core::Transform* at = &from; at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body != nullptr && body->record() != nullptr && &body->record()->world == this &&
                body->alive()) {
                return body;
            }
        }
    }
    return nullptr;
}

// ---- settings -----------------------------------------------------------------------------------------

void PhysicsWorld::setGravity(glm::vec3 value) {
    if (!IsFinite(value)) {
        core::Debug::LogError("Physics.gravity: the value is not a number; kept");
        return;
    }
    gravity_ = value;
    bullet_->world.setGravity(ToBullet(value));
    // Gravity is applied body by body because useGravity differs between them. Dynamic bodies are
    // woken as well, since a sleeping one would otherwise stay at rest under the new gravity.
    for (const std::unique_ptr<BodyRecord>& body : bodies_) {
        body->applyGravity(body->body.useGravity(), value);
        if (body->rigid && !body->body.isKinematic()) {
            body->rigid->activate(true);
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!layers_.Set(layer1, layer2, ignore)) {
        return;
    }
    // Bullet keeps pairs it has found; put every object back so the new matrix decides afresh.
    for (const std::unique_ptr<BodyRecord>& body : bodies_) {
        if (body->rigid && !body->needsBuild) {
            // The proxy is refilled while the body is out, so that the pairs found on its return
            // are judged by the new masks.
            structure_.RemoveBody(*body);
            structure_.FillProxy(*body);
            structure_.AddBody(*body);
        }
    }
    for (const std::unique_ptr<ColliderRecord>& collider : colliders_) {
        structure_.Readd(*collider);
    }
}

// ---- the step -----------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // The negated comparison turns away NaN along with zero and negative steps.
    if (!(fixedDeltaTime > 0.0f) || !std::isfinite(fixedDeltaTime)) {
        return;
    }
    syncToBullet();
    for (const std::unique_ptr<BodyRecord>& body : bodies_) {
        // Read before damping, wheel forces and the solver change it, so this is the velocity the
        // body brought into the step.
        body->preStepVelocity = body->rigid ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
        body->applyDamping(body->body.drag(), body->body.angularDrag(), fixedDeltaTime);
    }
    // Nothing moves in the broadphase while the wheels cast, so the leaves around a car serve all its wheels.
    for (const std::unique_ptr<WheelRecord>& wheel : wheels_) {
        wheel->wheel.Step(WorldKey{}, fixedDeltaTime);
    }
    rays_.ForgetWheelArea();
    // With a maximum of 0 sub-steps Bullet takes the whole time, say 0.02 s, as one step and
    // carries no remainder into the next call.
    bullet_->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    poses_.WriteBack(bodies_);
    // Callbacks come last, when the Transforms already hold the poses of this step.
    contacts_.Deliver(bullet_->dispatcher, *this);
}

void PhysicsWorld::syncToBullet() {
    // Components destroyed since the last step stop colliding now, not at the end of the frame.
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        // Counting down lets Unregister erase the current item without shifting those still to be
        // visited: of three, erasing index 2 leaves 1 and 0 in place.
        if (!colliders_[i]->collider.alive()) {
            Unregister(*colliders_[i]);
        }
    }
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        if (!bodies_[i]->body.alive()) {
            Unregister(*bodies_[i]);
        }
    }
    for (std::size_t i = wheels_.size(); i-- > 0;) {
        if (!wheels_[i]->wheel.alive()) {
            Unregister(*wheels_[i]);
        }
    }
    // Destroyed components are gone by now, so nothing is built around them.
    EnsureBuilt();
    for (const std::unique_ptr<BodyRecord>& body : bodies_) {
        poses_.SyncBody(*body);
    }
    for (const std::unique_ptr<ColliderRecord>& collider : colliders_) {
        // A collider without an object of its own has no pose to sync here; the parts of a
        // compound are checked through their body in SyncBody.
        if (collider->object) {
            poses_.SyncStandalone(*collider);
        }
    }
}

// ---- rays ---------------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        core::Debug::LogError("Physics.Raycast: the origin, direction or distance is not a number; no hit");
        return false;
    }
    const float size = glm::length(direction);
    if (!(size > 1e-6f)) {
        core::Debug::LogWarning("Physics.Raycast: the direction has no length; no hit");
        return false;
    }
    // Zero or a negative distance is a quiet miss, while infinity passes this test and is left to
    // Reach.
    if (!(maxDistance > 0.0f)) {
        return false;
    }
    syncToBullet();
    RaycastHit found;
    if (!rays_.Cast(origin, direction / size, rays_.Reach(origin, maxDistance),
                    static_cast<std::uint32_t>(layerMask), queriesHitTriggers_, nullptr, found, nullptr)) {
        return false;
    }
    // The caller's hit is written only on success, so it keeps its old contents on a miss, and
    // null suits a caller who only wants yes or no.
    if (hit != nullptr) {
        *hit = found;
    }
    return true;
}

// The body to ignore must be registered, as its record is followed directly. Direction and length
// are passed on without the checks and normalising that Raycast does.
bool PhysicsWorld::CastWheelRay(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t layerMask,
                                const Rigidbody& ignore, RaycastHit& hit, Rigidbody*& hitBody) {
    return rays_.CastWheel(origin, direction, length, layerMask, ignore.record()->rigid.get(), hit, &hitBody);
}

} // namespace tv::physics
