/*
 * Keeps a Bullet world in step with the scene's colliders, bodies and wheels, which register
 * themselves and are held as plain pointers until they unregister. Registering or changing one
 * only marks it; the structure is built later, before a step or a ray. A solid collider under a
 * body becomes a child of that body's compound shape, while a trigger, or a collider without a
 * body, gets a collision object of its own. A step copies scene changes into Bullet, applies
 * damping and the wheels, simulates, writes the poses back and then delivers contacts.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/NearestHit.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tv::physics {
namespace {

// Bullet multiplies the two surfaces' friction; this gives 0.6 where two surfaces meet.
constexpr float kSurfaceFriction = 0.7746f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// An infinite ray stops here, or past the far corner of everything in the world, whichever is nearer.
constexpr float kLongestRay = 1e6f;
// How far around a wheel's ray the broadphase leaves are gathered for the other wheels of its car.
constexpr float kWheelArea = 3.0f;
// A child collider counts as moved within its body beyond these.
constexpr float kChildMoveTolerance = 1e-4f;

bool Moved(glm::vec3 a, glm::vec3 b) {
    return glm::any(glm::greaterThan(glm::abs(a - b), glm::vec3(kChildMoveTolerance)));
}

bool Turned(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    return std::abs(glm::dot(a, b)) < 1.0f - kChildMoveTolerance * kChildMoveTolerance;
}

// The newest local change on the way from a collider's transform up to its body's (that one left out), or
// nothing when the body's transform is not above it.
std::optional<std::uint64_t> ChainChange(const core::Transform& from, const core::Transform& body) {
    // Stays 0 when the collider sits on the body's own object, as the loop then does not run.
    std::uint64_t newest = 0;
    for (const core::Transform* at = &from; at != &body; at = at->parent()) {
        if (at == nullptr) {
            return std::nullopt;
        }
        newest = std::max(newest, at->localChange());
    }
    return newest;
}

template <class T> void EraseOne(std::vector<T*>& list, T* item) {
    if (auto at = std::find(list.begin(), list.end(), item); at != list.end()) {
        list.erase(at);
    }
}

} // namespace

// The order of the members matters: the world takes pointers to those above it, is built last and
// so is destroyed first, while they still exist.
struct PhysicsWorld::Bullet {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld(core::Engine& /*engine*/) : bullet_(std::make_unique<Bullet>()) {
    // With every bit set, all layers collide with each other until IgnoreLayerCollision clears a
    // pair.
    layerMatrix_.fill(0xffffffffu);
    // With a filter callback in place Bullet asks it instead of comparing groups and masks, which
    // is why objects are added below with the same default filter values.
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    bullet_->world.setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive the world at engine teardown: take every object out of Bullet and cut the links.
    for (Collider* collider : colliders_) {
        // Bullet gives an object a broadphase handle when it enters a world and clears it on
        // removal, so the handle tells, here and below, whether the object is in the world.
        if (collider->object_ && collider->object_->getBroadphaseHandle()) {
            bullet_->world.removeCollisionObject(collider->object_.get());
        }
        // With the link cut, a collider destroyed later does not try to unregister from a world
        // that is gone.
        collider->world_ = nullptr;
        collider->body_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        removeBody(*body);
        body->world_ = nullptr;
    }
    for (WheelCollider* wheel : wheels_) {
        wheel->world_ = nullptr;
        wheel->body_ = nullptr;
    }
}

// ---- registration -------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    collider.world_ = this;
    // Ids rise in the order of registration; rebuildBody sorts a body's colliders by them.
    collider.id_ = nextId_++;
    collider.needsBuild_ = true;
    colliders_.push_back(&collider);
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    contacts_.Forget(collider);
    EraseOne(colliders_, &collider);
    // Detaching comes before the shape is released, because the collider's object or its body's
    // compound still points at the shape while it is in Bullet.
    detach(collider);
    collider.shape_.reset();
    collider.world_ = nullptr;
    collider.needsBuild_ = true;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    collider.needsBuild_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.world_ = this;
    body.id_ = nextId_++;
    body.needsBuild_ = true;
    bodies_.push_back(&body);
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.body_) {
        // Keeps the motion in the component, so a body that is registered again gets it back when
        // rebuildBody creates its new Bullet body.
        body.velocity_ = ToGlm(body.body_->getLinearVelocity());
        body.angularVelocity_ = ToGlm(body.body_->getAngularVelocity());
    }
    removeBody(body);
    for (Collider* child : body.colliders_) {
        // The fields are cleared by hand because detach would erase from the very list this loop
        // walks.
        child->body_ = nullptr;
        child->childIndex_ = -1;
        child->needsBuild_ = true;
    }
    body.colliders_.clear();
    body.body_.reset();
    body.compound_.reset();
    for (Collider* collider : colliders_) {
        // The compound children have been released above, so what still names this body has no
        // place in its compound, such as a trigger.
        if (collider->body_ == &body) {
            detach(*collider); // a trigger that followed the body waits to be rebuilt as static
            collider->needsBuild_ = true;
        }
    }
    for (WheelCollider* wheel : wheels_) {
        if (wheel->body_ == &body) {
            // A wheel left without a body looks for one again at the next structure pass, which
            // the dirty flag below brings about.
            wheel->body_ = nullptr;
        }
    }
    EraseOne(bodies_, &body);
    body.world_ = nullptr;
    body.needsBuild_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::Register(WheelCollider& wheel) {
    wheel.world_ = this;
    wheels_.push_back(&wheel);
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(WheelCollider& wheel) {
    if (wheel.body_ != nullptr) {
        // Taking a wheel out does not mark the structure dirty, so nothing else would correct the
        // count.
        --wheel.body_->wheelCount_;
    }
    EraseOne(wheels_, &wheel);
    wheel.world_ = nullptr;
    wheel.body_ = nullptr;
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    // A body that waits for a rebuild is put back by that rebuild anyway, with its current
    // settings.
    if (!body.body_ || body.needsBuild_) {
        return;
    }
    // Removal drops the pairs Bullet has cached for the body, and adding it again finds and
    // filters them by its present state.
    removeBody(body);
    addBody(body);
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body && collider->object_) {
            readd(*collider);
        }
    }
}

void PhysicsWorld::BodyMoved(Rigidbody& body) {
    if (body.body_ && body.body_->getBroadphaseHandle()) {
        bullet_->world.updateSingleAabb(body.body_.get());
    }
}

void PhysicsWorld::Teleport(Rigidbody& body) {
    // A pending rebuild reads the transform itself, so there is nothing to move before it.
    if (body.body_ && !body.needsBuild_) {
        teleport(body, body.transform().position(), body.transform().rotation(), false);
    }
}

// ---- structure ----------------------------------------------------------------------------------------

void PhysicsWorld::EnsureBuilt() {
    if (structureDirty_) {
        applyStructure();
    }
}

void PhysicsWorld::applyStructure() {
    // The area holds broadphase leaves, and the changes below add and remove objects there.
    wheelArea_.Clear();
    for (Collider* collider : colliders_) {
        // Colliders go before bodies: attaching one puts it in its owner's list and marks that
        // owner for the rebuild in the next loop.
        attach(*collider, findBody(collider->transform()));
    }
    for (Rigidbody* body : bodies_) {
        if (body->needsBuild_) {
            rebuildBody(*body);
        }
        // Counted afresh in the wheel loop, since wheels may have moved to another body.
        body->wheelCount_ = 0;
    }
    for (WheelCollider* wheel : wheels_) {
        wheel->body_ = findBody(wheel->transform());
        if (wheel->body_ != nullptr) {
            ++wheel->body_->wheelCount_;
        }
    }
    // Detaching in the first loop sets this flag again, but the bodies it marked have been rebuilt
    // by now.
    structureDirty_ = false;
}

Rigidbody* PhysicsWorld::findBody(const core::Transform& from) const {
    for (const core::Transform* at = &from; at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            // Being registered with this world is the test here, so a body that has unregistered
            // is passed over and the search goes on upwards.
            if (body != nullptr && body->world_ == this && body->alive()) {
                return body;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::attach(Collider& collider, Rigidbody* owner) {
    // A collider joins the compound only when it is solid and its shape can move; a trigger must
    // stay a separate object, as a compound has one collision response for all its children.
    const bool child = owner != nullptr && !collider.isTrigger() && collider.CanMoveWithBody();
    const bool inCompound = collider.childIndex_ >= 0;
    // Compares the wanted attachment with the present one, so a structure pass leaves unchanged
    // colliders alone.
    if (!collider.needsBuild_ && collider.body_ == owner && child == inCompound) {
        return;
    }
    detach(collider);
    collider.needsBuild_ = false;
    if (child) {
        owner->colliders_.push_back(&collider);
        collider.body_ = owner;
        collider.childIndex_ = 0; // placed for real when the body is rebuilt
        owner->needsBuild_ = true;
    } else if (owner != nullptr && !collider.isTrigger()) {
        core::Debug::LogWarning(
            "Collider on '" + collider.gameObject().name +
            "' is a triangle mesh under a Rigidbody; meshes are static only, so it is left out");
        // The owner is remembered although the mesh is left out: the test at the top then finds
        // nothing to do, and the warning is not repeated on each pass.
        collider.body_ = owner;
    } else {
        buildStandalone(collider, owner);
    }
}

// Undoes either kind of attachment. The collider ends with no body, no child index and no Bullet
// object, but keeps shape_ until the caller replaces or releases it.
void PhysicsWorld::detach(Collider& collider) {
    if (collider.childIndex_ >= 0 && collider.body_ != nullptr) {
        Rigidbody& body = *collider.body_;
        EraseOne(body.colliders_, &collider);
        // The compound still points at this collider's shape: keep the body out of Bullet until rebuilt.
        removeBody(body);
        body.needsBuild_ = true;
        structureDirty_ = true;
    }
    if (collider.object_) {
        if (collider.object_->getBroadphaseHandle()) {
            bullet_->world.removeCollisionObject(collider.object_.get());
        }
        collider.object_.reset();
    }
    collider.childIndex_ = -1;
    collider.body_ = nullptr;
}

void PhysicsWorld::fillProxy(Collider& collider, Rigidbody* owner) {
    const int layer = collider.layer();
    collider.proxy_ = {
        &collider,           owner, nullptr, ProxyInfo::LayerBit(layer), layerCollisionMask(layer),
        collider.isTrigger()};
}

void PhysicsWorld::fillProxy(Rigidbody& body) {
    std::uint32_t layers = 0;
    std::uint32_t collidesWith = 0;
    // Bullet sees the body as one object, so its proxy carries the union over its children: with
    // children on layers 0 and 3, it is on both layers and collides with whatever either of them
    // may hit.
    auto add = [&](int layer) {
        layers |= ProxyInfo::LayerBit(layer);
        collidesWith |= layerCollisionMask(layer);
    };
    for (const Collider* child : body.colliders_) {
        add(child->layer());
    }
    // Without colliders the body's own object supplies the layer, so the masks are not left empty.
    if (body.colliders_.empty()) {
        add(body.gameObject().layer);
    }
    body.proxy_ = {nullptr, &body, &body.colliders_, layers, collidesWith, false};
}

void PhysicsWorld::buildStandalone(Collider& collider, Rigidbody* owner) {
    const core::Transform& frame = collider.transform();
    const glm::vec3 scale = collider.absoluteScale();
    collider.shape_ = collider.CreateShape(scale);
    collider.body_ = owner;
    collider.childIndex_ = -1;
    // The scale, layer and pose used for building are recorded, so that syncStandalone can tell
    // what has changed since.
    collider.syncedScale_ = scale;
    collider.syncedLayer_ = collider.layer();
    collider.syncedPosition_ = frame.position();
    collider.syncedRotation_ = frame.rotation();
    collider.syncedWorld_ = frame.worldChange();
    // A collider that yields no shape stays without a Bullet object until something marks it for
    // building again.
    if (!collider.shape_) {
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    // The shape is built around its own origin, so the collider's local centre goes into the
    // object's position.
    object->setWorldTransform(
        ToBullet(frame.TransformPoint(collider.localCenter()), collider.syncedRotation_));
    object->setFriction(kSurfaceFriction);
    if (collider.isTrigger()) {
        // A trigger may move with a body and must see sleeping bodies, so it is kinematic and always awake.
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Bullet skips a pair when neither side is active; a static object left active would keep
        // its pairs with sleeping bodies busy.
        object->setActivationState(ISLAND_SLEEPING);
    }
    fillProxy(collider, owner);
    // Points at the collider's own proxy_, so refilling that later needs no new pointer.
    object->setUserPointer(&collider.proxy_);
    bullet_->world.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
    collider.object_ = std::move(object);
}

void PhysicsWorld::readd(Collider& collider) {
    if (!collider.object_) {
        return;
    }
    // Taking the object out discards its cached pairs; adding it again lets the filter decide them
    // with the refilled proxy.
    if (collider.object_->getBroadphaseHandle()) {
        bullet_->world.removeCollisionObject(collider.object_.get());
    }
    fillProxy(collider, collider.body_);
    bullet_->world.addCollisionObject(collider.object_.get(), btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::rebuildBody(Rigidbody& body) {
    removeBody(body);
    const core::Transform& frame = body.transform();
    const glm::vec3 origin = frame.position();
    const glm::quat turn = frame.rotation();
    const glm::quat back = glm::inverse(turn);
    // Orders the children by registration, so the compound does not depend on the order in which
    // they were attached.
    std::sort(body.colliders_.begin(), body.colliders_.end(),
              [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders_.size()));
    for (std::size_t i = 0; i < body.colliders_.size(); ++i) {
        Collider& child = *body.colliders_[i];
        const core::Transform& at = child.transform();
        const glm::vec3 scale = child.absoluteScale();
        child.shape_ = child.CreateShape(scale);
        // Offsets are taken in world space and turned back into the body's axes, which keeps the
        // scale in them. For an unturned body at (10, 0, 0), a child centred at (10, 1, 2) gets
        // (0, 1, 2).
        child.bodyPosition_ = back * (at.TransformPoint(child.localCenter()) - origin);
        child.bodyRotation_ = glm::normalize(back * at.rotation());
        child.volume_ = child.Volume(scale);
        child.childIndex_ = static_cast<int>(i);
        child.syncedScale_ = scale;
        child.syncedLayer_ = child.layer();
        child.syncedChain_ = ChainChange(at, frame).value_or(0);
    }
    // The automatic centre is computed only now, after the loop above has given the children their
    // volumes and positions, and before any child is placed relative to it.
    if (!body.explicitCenterOfMass_) {
        body.centerOfMass_ = body.automaticCenterOfMass();
    }
    for (const Collider* child : body.colliders_) {
        // A Bullet body's origin is its centre of mass, so children are shifted by it: with a
        // centre of (0, 0.5, 0), a child at (0, 1, 0) goes to (0, 0.5, 0).
        compound->addChildShape(ToBullet(child->bodyPosition_ - body.centerOfMass_, child->bodyRotation_),
                                child->shape_.get());
    }
    if (!body.body_) {
        // There is no motion state; teleport and writeBack copy the poses between the scene and
        // Bullet.
        btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, compound.get(),
                                                      ToBullet(body.inertia_));
        body.body_ = std::make_unique<btRigidBody>(info);
        // Only a new Bullet body needs the stored velocities. One that is rebuilt keeps its object
        // and therefore its current motion.
        body.body_->setLinearVelocity(ToBullet(body.velocity_));
        body.body_->setAngularVelocity(ToBullet(body.angularVelocity_));
    } else {
        body.body_->setCollisionShape(compound.get());
    }
    // The body already points at the new compound, so the old one can be released by this
    // assignment.
    body.compound_ = std::move(compound);
    body.needsBuild_ = false;
    teleport(body, origin, turn, false);
    fillProxy(body);
    // The proxy must be in place before the body is added, because Bullet looks for overlaps and
    // asks the filter about them while the body goes in.
    body.body_->setUserPointer(&body.proxy_);
    addBody(body);
}

void PhysicsWorld::addBody(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    body.applyMassProperties();
    // The flags are settled before adding, as Bullet reads them at that moment.
    if (body.kinematic_) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced because the plain setter does not leave DISABLE_DEACTIVATION, the state of a body
        // that was kinematic until now.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
    rigid.setFriction(kSurfaceFriction);
    bullet_->world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.applyGravity(gravity_); // after adding: Bullet hands every new body the world's gravity
    body.dampingStep_ = 0.0f;
    // Makes writeBack copy the pose at least once after adding, even if the body falls asleep in
    // its first step.
    body.awake_ = true;
}

// Only takes the body out of the world; the Bullet body and its velocities stay, so addBody can
// put it back. A body that is not in the world is left as it is.
void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.body_ && body.body_->getBroadphaseHandle()) {
        bullet_->world.removeRigidBody(body.body_.get());
    }
}

// ---- settings -----------------------------------------------------------------------------------------

void PhysicsWorld::setGravity(glm::vec3 value) {
    if (!IsFinite(value)) {
        core::Debug::LogError("Physics.gravity: the value is not a number; kept");
        return;
    }
    gravity_ = value;
    bullet_->world.setGravity(ToBullet(value));
    // Bullet hands a new gravity only to active bodies, so each one is given it here. Dynamic
    // bodies are also woken, since one resting under the old gravity may now have to move.
    for (Rigidbody* body : bodies_) {
        body->applyGravity(value);
        if (body->body_ && !body->kinematic_) {
            body->body_->activate(true);
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // LayerBit gives 0 for a number that is not a layer, which also keeps the array indexing below
    // in range.
    if (ProxyInfo::LayerBit(layer1) == 0 || ProxyInfo::LayerBit(layer2) == 0) {
        core::Debug::LogError("Physics.IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    if (ignore) {
        // Both rows change together, so the answer is the same from either side: ignoring 2 and 5
        // clears bit 5 in row 2 and bit 2 in row 5.
        layerMatrix_[a] &= ~ProxyInfo::LayerBit(layer2);
        layerMatrix_[b] &= ~ProxyInfo::LayerBit(layer1);
    } else {
        layerMatrix_[a] |= ProxyInfo::LayerBit(layer2);
        layerMatrix_[b] |= ProxyInfo::LayerBit(layer1);
    }
    // Bullet keeps pairs it has found; put every object back so the new matrix decides afresh.
    for (Rigidbody* body : bodies_) {
        // Bodies waiting for a rebuild get their masks from the new matrix when they are built.
        if (body->body_ && !body->needsBuild_) {
            removeBody(*body);
            fillProxy(*body);
            addBody(*body);
        }
    }
    for (Collider* collider : colliders_) {
        readd(*collider);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // A number outside the layers has no bits, so such a pair reads as ignored.
    return (layerCollisionMask(layer1) & ProxyInfo::LayerBit(layer2)) == 0;
}

std::uint32_t PhysicsWorld::layerCollisionMask(int layer) const {
    return ProxyInfo::LayerBit(layer) ? layerMatrix_[static_cast<std::size_t>(layer)] : 0u;
}

// ---- the step -----------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // Written as a negated comparison so that NaN is turned away too, along with zero and negative
    // steps.
    if (!(fixedDeltaTime > 0.0f) || !std::isfinite(fixedDeltaTime)) {
        return;
    }
    syncToBullet();
    for (Rigidbody* body : bodies_) {
        // Taken before damping, the wheels and the solver change the velocity.
        body->preStepVelocity_ = body->body_ ? ToGlm(body->body_->getLinearVelocity()) : glm::vec3(0.0f);
        body->applyDamping(fixedDeltaTime);
    }
    // Nothing moves in the broadphase while the wheels cast, so the leaves around a car serve all its wheels.
    for (WheelCollider* wheel : wheels_) {
        wheel->step(*this, fixedDeltaTime);
    }
    // The simulation is about to move objects in the broadphase, so the gathered leaves must not
    // be used after it.
    wheelArea_.Clear();
    // With zero substeps Bullet advances once by exactly the time given and carries no remainder
    // into the next call.
    bullet_->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    writeBack();
    // Comes after writeBack, so whoever hears of a contact finds the transforms of this step.
    contacts_.Deliver(bullet_->dispatcher, *this);
}

void PhysicsWorld::syncToBullet() {
    // Components destroyed since the last step stop colliding now, not at the end of the frame.
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        if (!colliders_[i]->alive()) {
            // Unregister erases this entry from the list being walked. Going from the back, the
            // entries that shift down have been looked at already.
            Unregister(*colliders_[i]);
        }
    }
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        if (!bodies_[i]->alive()) {
            Unregister(*bodies_[i]);
        }
    }
    for (std::size_t i = wheels_.size(); i-- > 0;) {
        if (!wheels_[i]->alive()) {
            Unregister(*wheels_[i]);
        }
    }
    // Building comes after the removals, so a destroyed component is not attached again, and
    // before the syncing, which relies on the finished structure.
    EnsureBuilt();
    for (Rigidbody* body : bodies_) {
        syncBody(*body);
    }
    for (Collider* collider : colliders_) {
        if (collider->object_) {
            syncStandalone(*collider);
        }
    }
}

void PhysicsWorld::syncBody(Rigidbody& body) {
    if (!body.body_) {
        return;
    }
    if (childrenChanged(body)) {
        // The rebuild takes the pose from the transform, so a move of the body itself is covered
        // as well.
        rebuildBody(body);
        return;
    }
    core::Transform& frame = body.transform();
    const glm::vec3 origin = frame.position();
    const glm::quat turn = frame.rotation();
    if (body.pendingMovePosition_ || body.pendingMoveRotation_) {
        // Either half of a move may be missing; the transform's present value then stands in for
        // it.
        const glm::vec3 position = body.pendingMovePosition_.value_or(origin);
        const glm::quat rotation = body.pendingMoveRotation_.value_or(turn);
        body.pendingMovePosition_.reset();
        body.pendingMoveRotation_.reset();
        // The transform is set first, because teleport reads it back as the synced pose.
        frame.SetPositionAndRotation(position, rotation);
        // For a kinematic body the old pose stays as the start of the motion, so Bullet can derive
        // a velocity and push what is in the way.
        teleport(body, position, rotation, body.kinematic_);
    } else if (origin != body.syncedPosition_ || turn != body.syncedRotation_) {
        teleport(body, origin, turn, false);
    }
}

bool PhysicsWorld::childrenChanged(Rigidbody& body) {
    const core::Transform& frame = body.transform();
    for (Collider* child : body.colliders_) {
        if (child->layer() != child->syncedLayer_ || child->absoluteScale() != child->syncedScale_) {
            return true;
        }
        const core::Transform& at = child->transform();
        if (&at == &frame) {
            // A collider on the body's own object moves rigidly with it, and its layer and scale
            // have just been checked.
            continue;
        }
        // Nothing between the collider and its body was set since the last look: it sits where it was.
        const std::optional<std::uint64_t> chain = ChainChange(at, frame);
        if (chain && *chain == child->syncedChain_) {
            continue;
        }
        const glm::quat back = glm::inverse(frame.rotation());
        // Compares with the pose built into the compound rather than the last one seen, so many
        // tiny moves add up and are noticed in the end.
        if (Moved(back * (at.TransformPoint(child->localCenter()) - frame.position()),
                  child->bodyPosition_) ||
            Turned(back * at.rotation(), child->bodyRotation_)) {
            return true;
        }
        // Something was set but the collider is still in place; noting the change lets the next
        // look take the short way out.
        child->syncedChain_ = chain.value_or(0);
    }
    return false;
}

void PhysicsWorld::syncStandalone(Collider& collider) {
    if (collider.layer() != collider.syncedLayer_) {
        collider.syncedLayer_ = collider.layer();
        // The pairs Bullet has found were filtered by the old layer, so the object has to go in
        // again.
        readd(collider);
    }
    const core::Transform& frame = collider.transform();
    const std::uint64_t world = frame.worldChange();
    if (world == collider.syncedWorld_) {
        return; // nothing it hangs from was set since: same pose, same scale
    }
    collider.syncedWorld_ = world;
    if (collider.absoluteScale() != collider.syncedScale_) {
        Rigidbody* owner = collider.body_;
        // The shape was made for one scale, so a new scale needs a new shape. Without this flag
        // attach would find the owner unchanged and return.
        collider.needsBuild_ = true;
        attach(collider, owner);
        return;
    }
    const glm::vec3 position = frame.position();
    const glm::quat rotation = frame.rotation();
    if (position != collider.syncedPosition_ || rotation != collider.syncedRotation_) {
        collider.syncedPosition_ = position;
        collider.syncedRotation_ = rotation;
        collider.object_->setWorldTransform(ToBullet(frame.TransformPoint(collider.localCenter()), rotation));
        // Rays search the broadphase between steps, so the object's box has to follow at once.
        bullet_->world.updateSingleAabb(collider.object_.get());
    }
}

void PhysicsWorld::teleport(Rigidbody& body, glm::vec3 position, glm::quat rotation, bool moveKinematically) {
    btRigidBody& rigid = *body.body_;
    // Bullet wants the centre of mass, the scene holds the object's origin: an unturned body at
    // (5, 0, 0) with its centre at (0, 0.5, 0) is posed at (5, 0.5, 0). writeBack does the
    // reverse.
    const btTransform pose = ToBullet(position + rotation * body.centerOfMass_, rotation);
    rigid.setWorldTransform(pose);
    if (!moveKinematically) {
        // Without the old pose as the interpolation start, Bullet reads no motion into the jump.
        rigid.setInterpolationWorldTransform(pose);
    }
    // During a rebuild the body is not in the world yet and has no box to update.
    if (rigid.getBroadphaseHandle()) {
        bullet_->world.updateSingleAabb(&rigid);
    }
    // A sleeping body would hang where it was put; a kinematic one never sleeps.
    if (!body.kinematic_) {
        rigid.activate(true);
    }
    // Read back from the transform instead of copying the arguments, so the exact comparison in
    // syncBody does not take rounding in the transform for a new move.
    body.syncedPosition_ = body.transform().position();
    body.syncedRotation_ = body.transform().rotation();
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* body : bodies_) {
        // A kinematic body is led by its transform, so nothing is copied back from Bullet.
        if (!body->body_ || body->kinematic_) {
            continue;
        }
        btRigidBody& rigid = *body->body_;
        const bool awake = rigid.isActive();
        // awake_ holds the state after the previous step, so a body that has just fallen asleep is
        // written one last time and then skipped.
        if (!awake && !body->awake_) {
            continue;
        }
        body->awake_ = awake;
        const btVector3 spin = rigid.getAngularVelocity();
        const float speed = spin.length();
        if (speed > body->maxAngularVelocity_) {
            // Scales the spin down without changing its axis: a speed of 14 with a limit of 7 is
            // halved.
            rigid.setAngularVelocity(spin * (body->maxAngularVelocity_ / speed));
        }
        const btTransform& pose = rigid.getCenterOfMassTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        core::Transform& frame = body->transform();
        frame.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * body->centerOfMass_, rotation);
        // Noted as synced, so the next syncBody does not mistake this result for a move made by
        // game code.
        body->syncedPosition_ = frame.position();
        body->syncedRotation_ = frame.rotation();
    }
}

// ---- rays ---------------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    // Only NaN is refused for the distance: an infinite one is allowed and is cut to a finite
    // length further down.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        core::Debug::LogError("Physics.Raycast: the origin, direction or distance is not a number; no hit");
        return false;
    }
    const float size = glm::length(direction);
    if (!(size > 1e-6f)) {
        core::Debug::LogWarning("Physics.Raycast: the direction has no length; no hit");
        return false;
    }
    if (!(maxDistance > 0.0f)) {
        return false;
    }
    // Transforms set since the last step count for the ray, as do components destroyed or added
    // since then.
    syncToBullet();
    btVector3 low;
    btVector3 high;
    bullet_->broadphase.getBroadphaseAabb(low, high);
    // Past the far corner of everything in the world there is nothing to hit; stopping there keeps precision.
    const glm::vec3 far = glm::max(glm::abs(ToGlm(low) - origin), glm::abs(ToGlm(high) - origin));
    // The extra metre keeps a hit at the far corner within the ray. If everything lies within 10 m
    // of the origin on each axis, the corner is about 17.3 m away and an infinite ray stops at
    // about 18.3 m.
    const float length = std::min({maxDistance, glm::length(far) + 1.0f, kLongestRay});
    RaycastHit found;
    if (!cast(origin, direction / size, length, static_cast<std::uint32_t>(layerMask), queriesHitTriggers_,
              nullptr, found, nullptr)) {
        return false;
    }
    // The caller's hit is written only on success, so after a miss it still holds what it held
    // before.
    if (hit != nullptr) {
        *hit = found;
    }
    return true;
}

// Does not sync first, so the caller must have done so, as FixedStep does before the wheels step.
// The direction must have length 1.
bool PhysicsWorld::CastWheelRay(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t layerMask,
                                const Rigidbody& ignore, RaycastHit& hit, Rigidbody*& hitBody) {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    if (!wheelArea_.Holds(low, high)) {
        const btVector3 around(kWheelArea, kWheelArea, kWheelArea);
        // The margin lets rays of neighbouring wheels fall into the same box: a ray 0.5 m straight
        // down gathers an area of 6 by 6.5 by 6 m.
        wheelArea_.Gather(bullet_->broadphase, low - around, high + around);
    }
    // A wheel's ray passes through triggers and the body given to be ignored.
    return cast(origin, direction, length, layerMask, false, ignore.body_.get(), hit, &hitBody, &wheelArea_);
}

bool PhysicsWorld::cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask,
                        bool hitTriggers, const btCollisionObject* ignore, RaycastHit& hit,
                        Rigidbody** hitBody, const BroadphaseArea* area) {
    if (!(length > 0.0f)) {
        return false;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    NearestHit nearest(from, to, mask, hitTriggers, ignore);
    // Both walks do the same search; the area only spares going through the whole broadphase
    // again.
    if (area != nullptr) {
        nearest.Walk(*area);
    } else {
        nearest.Walk(bullet_->broadphase);
    }
    if (nearest.collider() == nullptr) {
        return false;
    }
    // The fraction is a share of the ray, and becomes a distance because the direction has length
    // 1: 0.25 of an 8 m ray is 2 m.
    hit.distance = nearest.fraction() * length;
    hit.point = origin + direction * hit.distance;
    const glm::vec3 normal = nearest.normal();
    // A hit without a usable normal gets one that faces back along the ray, as normalizing a zero
    // vector would give NaN.
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -direction;
    hit.collider = nearest.collider();
    if (hitBody != nullptr) {
        *hitBody = nearest.body();
    }
    return true;
}

} // namespace tv::physics
