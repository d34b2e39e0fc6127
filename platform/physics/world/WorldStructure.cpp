/*
 * Turns collider and body records into Bullet objects and takes them out again. Attach sends a
 * collider one of two ways: into its body's list, which leaves the body marked for RebuildBody, or
 * straight into a stand-alone object. RebuildBody takes the body out, makes its compound anew,
 * poses it, fills its proxy and puts it back, in that order. Bullet holds bare pointers to the
 * shapes and proxies kept in the records, so an object has to leave the world before what it
 * points at goes away.
 */
#include "platform/physics/world/WorldStructure.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/BodyRecord.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/ColliderRecord.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/LayerMatrix.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace tv::physics {
namespace {

// Bullet multiplies the two surfaces' friction; this gives 0.6 where two surfaces meet.
constexpr float kSurfaceFriction = 0.7746f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
// Bullet wants both speeds under their limits, so a body turning at 0.2 rad/s stays awake even
// when it does not travel.
constexpr float kSleepAngular = 0.1f;

} // namespace

// The references are kept, not copied, so a changed gravity reaches a body at its next AddBody.
WorldStructure::WorldStructure(btDiscreteDynamicsWorld& world, const LayerMatrix& layers,
                               const glm::vec3& gravity)
    : world_(world), layers_(layers), gravity_(gravity) {}

// Walks up the parents and keeps the largest count: 7 on the collider and 12 on a node between
// give 12. A collider on the body's own object gives 0.
std::optional<std::uint64_t> WorldStructure::ChainChange(const core::Transform& from,
                                                         const core::Transform& body) {
    std::uint64_t newest = 0;
    for (const core::Transform* at = &from; at != &body; at = at->parent()) {
        if (at == nullptr) {
            return std::nullopt;
        }
        newest = std::max(newest, at->localChange());
    }
    return newest;
}

void WorldStructure::Attach(ColliderRecord& record, Rigidbody* owner) {
    Collider& collider = record.collider;
    const bool child = owner != nullptr && !collider.isTrigger() && collider.CanMoveWithBody();
    const bool inCompound = record.childIndex >= 0;
    // Same owner, same kind of place and no rebuild asked for. For a mesh left out below, this
    // also keeps the warning from repeating on every call.
    if (!record.needsBuild && record.body == owner && child == inCompound) {
        return;
    }
    Detach(record);
    record.needsBuild = false;
    if (child) {
        BodyRecord& body = *owner->record();
        body.colliders.push_back(&collider);
        record.body = owner;
        record.childIndex = 0; // placed for real when the body is rebuilt
        body.needsBuild = true;
    } else if (owner != nullptr && !collider.isTrigger()) {
        core::Debug::LogWarning(
            "Collider on '" + collider.gameObject().name +
            "' is a triangle mesh under a Rigidbody; meshes are static only, so it is left out");
        record.body = owner;
    } else {
        buildStandalone(record, owner);
    }
}

void WorldStructure::Detach(ColliderRecord& record) {
    if (record.childIndex >= 0 && record.body != nullptr) {
        BodyRecord& body = *record.body->record();
        if (auto at = std::find(body.colliders.begin(), body.colliders.end(), &record.collider);
            at != body.colliders.end()) {
            body.colliders.erase(at);
        }
        // The compound still points at this collider's shape: keep the body out of Bullet until rebuilt.
        RemoveBody(body);
        body.needsBuild = true;
        dirty_ = true;
    }
    if (record.object) {
        if (record.object->getBroadphaseHandle()) {
            world_.removeCollisionObject(record.object.get());
        }
        record.object.reset();
    }
    record.childIndex = -1;
    record.body = nullptr;
}

void WorldStructure::fillProxy(ColliderRecord& record, Rigidbody* owner) {
    const int layer = record.collider.layer();
    record.proxy = {
        &record.collider,           owner, nullptr, ProxyInfo::LayerBit(layer), layers_.mask(layer),
        record.collider.isTrigger()};
}

// Layers are joined by OR: colliders on layers 2 and 5 give 4 | 32 = 36. The proxy points at the
// collider list itself, so the list's order must match the compound's child indices while the body
// is in Bullet.
void WorldStructure::FillProxy(BodyRecord& body) {
    std::uint32_t layers = 0;
    std::uint32_t collidesWith = 0;
    auto add = [&](int layer) {
        layers |= ProxyInfo::LayerBit(layer);
        collidesWith |= layers_.mask(layer);
    };
    for (const Collider* child : body.colliders) {
        add(child->layer());
    }
    if (body.colliders.empty()) {
        add(body.body.gameObject().layer);
    }
    body.proxy = {nullptr, &body.body, &body.colliders, layers, collidesWith, false};
}

void WorldStructure::buildStandalone(ColliderRecord& record, Rigidbody* owner) {
    Collider& collider = record.collider;
    const core::Transform& frame = collider.transform();
    const glm::vec3 scale = collider.absoluteScale();
    record.shape = collider.CreateShape(scale);
    record.body = owner;
    record.childIndex = -1;
    record.syncedScale = scale;
    record.syncedLayer = collider.layer();
    record.syncedPosition = frame.position();
    record.syncedRotation = frame.rotation();
    record.syncedWorld = frame.worldChange();
    // The synced values are already recorded and needsBuild is cleared, so Attach does not try a
    // collider without a shape again at every call.
    if (!record.shape) {
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.get());
    object->setWorldTransform(ToBullet(frame.TransformPoint(collider.localCenter()), record.syncedRotation));
    object->setFriction(kSurfaceFriction);
    if (collider.isTrigger()) {
        // A trigger may move with a body and must see sleeping bodies, so it is kinematic and always awake.
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Bullet skips a pair in which neither object is active, so a sleeping body resting on
        // this one costs no contact work.
        object->setActivationState(ISLAND_SLEEPING);
    }
    fillProxy(record, owner);
    // Set before adding, since the pair filter may read it at once. Bullet keeps the address, so
    // the record must not move while the object lives.
    object->setUserPointer(&record.proxy);
    world_.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    record.object = std::move(object);
}

void WorldStructure::Readd(ColliderRecord& record) {
    if (!record.object) {
        return;
    }
    if (record.object->getBroadphaseHandle()) {
        world_.removeCollisionObject(record.object.get());
    }
    // The proxy is refilled in place, so the user pointer set when the object was built still
    // holds.
    fillProxy(record, record.body);
    world_.addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
}

void WorldStructure::RebuildBody(BodyRecord& record) {
    RemoveBody(record);
    Rigidbody& body = record.body;
    const core::Transform& frame = body.transform();
    const glm::vec3 origin = frame.position();
    const glm::quat turn = frame.rotation();
    const glm::quat back = glm::inverse(turn);
    // Ordering by id makes the child indices independent of the order in which colliders were
    // attached.
    std::sort(record.colliders.begin(), record.colliders.end(),
              [](const Collider* a, const Collider* b) { return a->record()->id < b->record()->id; });
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.colliders.size()));
    for (std::size_t i = 0; i < record.colliders.size(); ++i) {
        Collider& collider = *record.colliders[i];
        ColliderRecord& child = *collider.record();
        const core::Transform& at = collider.transform();
        const glm::vec3 scale = collider.absoluteScale();
        child.shape = collider.CreateShape(scale);
        // Position in the body's frame, without the body's scale, which is already in the shape.
        // With the body at (10, 0, 0) turned 90 degrees about Y, a centre at world (10, 0, -1)
        // becomes (1, 0, 0).
        child.bodyPosition = back * (at.TransformPoint(collider.localCenter()) - origin);
        child.bodyRotation = glm::normalize(back * at.rotation());
        child.volume = collider.Volume(scale);
        child.childIndex = static_cast<int>(i);
        child.syncedScale = scale;
        child.syncedLayer = collider.layer();
        child.syncedChain = ChainChange(at, frame).value_or(0);
    }
    // Settled between the two loops because Bullet puts a body's origin at its centre of mass:
    // with that at (0, 0.25, 0), a child at (0, 1, 0) is added at (0, 0.75, 0).
    body.UseAutomaticCenterOfMass(WorldKey{});
    for (const Collider* collider : record.colliders) {
        const ColliderRecord& child = *collider->record();
        compound->addChildShape(ToBullet(child.bodyPosition - body.centerOfMass(), child.bodyRotation),
                                child.shape.get());
    }
    if (!record.rigid) {
        // Read before the Bullet body exists: until then the body hands out the velocities it was given.
        const glm::vec3 velocity = body.velocity();
        const glm::vec3 angularVelocity = body.angularVelocity();
        btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, compound.get(),
                                                      ToBullet(body.inertiaTensor()));
        record.rigid = std::make_unique<btRigidBody>(info);
        record.rigid->setLinearVelocity(ToBullet(velocity));
        record.rigid->setAngularVelocity(ToBullet(angularVelocity));
    } else {
        // The same btRigidBody is reused, so the velocity Bullet holds for it carries over the
        // rebuild.
        record.rigid->setCollisionShape(compound.get());
    }
    // This frees the previous compound, so it has to follow the switch to the new shape.
    record.compound = std::move(compound);
    record.needsBuild = false;
    // The body is out of the broadphase here, so this only sets the pose; its bounding box is made
    // when AddBody adds it.
    Teleport(record, origin, turn, false);
    FillProxy(record);
    record.rigid->setUserPointer(&record.proxy);
    AddBody(record);
}

void WorldStructure::AddBody(BodyRecord& record) {
    btRigidBody& rigid = *record.rigid;
    // Mass and the kinematic flag come before addRigidBody, which reads them to tell static from
    // moving bodies and to decide on gravity.
    record.body.ApplyMassProperties(WorldKey{});
    if (record.body.isKinematic()) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, and a body that
        // was kinematic until now would never sleep.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
    rigid.setFriction(kSurfaceFriction);
    world_.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // After adding: Bullet hands every new body the world's gravity.
    record.applyGravity(record.body.useGravity(), gravity_);
    record.dampingStep = 0.0f;
    record.awake = true;
}

void WorldStructure::RemoveBody(BodyRecord& record) {
    // The broadphase handle tells whether the body is in the world, so a second call does nothing.
    // The btRigidBody itself stays alive for AddBody.
    if (record.rigid && record.rigid->getBroadphaseHandle()) {
        world_.removeRigidBody(record.rigid.get());
    }
}

// Needs an existing btRigidBody. The Bullet pose is that of the centre of mass: an unturned object
// at (0, 2, 0) with its centre at (0, 0.25, 0) goes to (0, 2.25, 0).
void WorldStructure::Teleport(BodyRecord& record, glm::vec3 position, glm::quat rotation,
                              bool moveKinematically) {
    btRigidBody& rigid = *record.rigid;
    const btTransform pose = ToBullet(position + rotation * record.body.centerOfMass(), rotation);
    rigid.setWorldTransform(pose);
    if (!moveKinematically) {
        // Without the old pose as the interpolation start, Bullet reads no motion into the jump.
        rigid.setInterpolationWorldTransform(pose);
    }
    if (rigid.getBroadphaseHandle()) {
        world_.updateSingleAabb(&rigid);
    }
    // Kinematic bodies are kept awake by AddBody, so only the others need waking.
    if (!record.body.isKinematic()) {
        rigid.activate(true);
    }
    record.syncedPosition = record.body.transform().position();
    record.syncedRotation = record.body.transform().rotation();
}

} // namespace tv::physics
