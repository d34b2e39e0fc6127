/*
 * Keeps a body's settings in its own members and passes them on to Bullet while the body is in the
 * world. Registering hands the world a reference to record_, and rigid() looks through that
 * record, giving null until a Bullet body exists. Bullet places a body by its centre of mass while
 * the Transform uses the object's origin, so reading a pose or moving the centre converts between
 * the two. Mass, inertia and constraints reach Bullet together through applyMassProperties, which
 * relies on centerOfMass_ and the colliders' records being up to date.
 */
#include "platform/physics/bodies/Rigidbody.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/physics/bodies/BodyRecord.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/ColliderRecord.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace tv::physics {
namespace {

// A body with no colliders turns like a unit cube of its mass.
constexpr float kLoneBodyInertiaPerKg = 1.0f / 6.0f;
// Bullet reads a zero moment as an axis that cannot be turned, so computed moments are held above
// zero.
constexpr float kMinimumInertia = 1e-6f;

} // namespace

Rigidbody::Rigidbody() = default;

// Covers a body destroyed while still registered; once unregistered, the handle is null and
// nothing is left to do.
Rigidbody::~Rigidbody() {
    if (record_ != nullptr) {
        record_->world.Unregister(*record_);
    }
}

// Hands back its own condition, so a caller can log and bail out in one test. It must run before
// any member is changed, or the refused value would stick.
bool Rigidbody::refuse(bool bad, const char* what) const {
    if (bad) {
        core::Debug::LogError(std::string("Rigidbody on '") + gameObject().name + "': " + what + "; ignored");
    }
    return bad;
}

void Rigidbody::OnEnable() {
    // record_ goes by reference because the world sets and clears it; this class only reads it.
    engine().system<PhysicsWorld>().Register(*this, record_);
}

void Rigidbody::OnDisable() {
    if (record_ != nullptr) {
        record_->world.Unregister(*record_);
    }
}

void Rigidbody::setMass(float value) {
    // The finite test is needed as well: NaN compares false with zero and would pass the second
    // check.
    if (!IsFinite(value) || value <= 0.0f) {
        core::Debug::LogWarning("Rigidbody on '" + gameObject().name +
                                "': a mass must be more than zero; kept " + std::to_string(mass_));
        return;
    }
    mass_ = value;
    // Automatic inertia scales with mass, so it is worked out again here; an explicit tensor stays
    // as it was set.
    applyMassProperties();
}

void Rigidbody::setDrag(float value) {
    if (refuse(!IsFinite(value) || value < 0.0f, "a drag must be zero or more")) {
        return;
    }
    drag_ = value;
    if (record_ != nullptr) {
        // No real step is zero, so this makes the next applyDamping compute both damping values
        // afresh.
        record_->dampingStep = 0.0f;
    }
}

void Rigidbody::setAngularDrag(float value) {
    if (refuse(!IsFinite(value) || value < 0.0f, "an angular drag must be zero or more")) {
        return;
    }
    angularDrag_ = value;
    if (record_ != nullptr) {
        record_->dampingStep = 0.0f;
    }
}

void Rigidbody::setMaxAngularVelocity(float value) {
    if (refuse(!IsFinite(value) || value < 0.0f, "a maximum angular velocity must be zero or more")) {
        return;
    }
    maxAngularVelocity_ = value;
}

glm::vec3 Rigidbody::velocity() const {
    // While a Bullet body exists its value wins, and velocity_ may lag behind until KeepVelocity
    // copies it back.
    return rigid() ? ToGlm(rigid()->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(glm::vec3 value) {
    if (refuse(!IsFinite(value), "a velocity that is not a number")) {
        return;
    }
    velocity_ = value;
    if (rigid() != nullptr && !kinematic_) {
        rigid()->setLinearVelocity(ToBullet(value));
        // Bullet does not integrate a sleeping body, so without waking it the new velocity would
        // have no effect.
        rigid()->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return rigid() ? ToGlm(rigid()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 value) {
    if (refuse(!IsFinite(value), "an angular velocity that is not a number")) {
        return;
    }
    angularVelocity_ = value;
    if (rigid() != nullptr && !kinematic_) {
        rigid()->setAngularVelocity(ToBullet(value));
        rigid()->activate(true);
    }
}

void Rigidbody::setIsKinematic(bool value) {
    if (value == kinematic_) {
        return;
    }
    kinematic_ = value;
    if (rigid() != nullptr) {
        // Kinematic and dynamic bodies sit in different lists of Bullet's world and pair up differently.
        record_->world.RefreshBody(*record_);
    }
}

void Rigidbody::setUseGravity(bool value) {
    useGravity_ = value;
    if (rigid() != nullptr) {
        record_->applyGravity(useGravity_, record_->world.gravity());
    }
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
    if (refuse(!IsFinite(local), "a centre of mass that is not a number")) {
        return;
    }
    // Set before the move, because the move may trigger a build, and UseAutomaticCenterOfMass
    // would then replace the centre.
    explicitCenterOfMass_ = true;
    moveCenterOfMass(local);
}

void Rigidbody::ResetCenterOfMass() {
    explicitCenterOfMass_ = false;
    moveCenterOfMass(automaticCenterOfMass());
}

// Averages collider positions weighted by volume: volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 =
// 3. With no record, no colliders or no volume, the centre is the object's origin.
glm::vec3 Rigidbody::automaticCenterOfMass() const {
    glm::vec3 weighted(0.0f);
    float volume = 0.0f;
    if (record_ == nullptr) {
        return glm::vec3(0.0f);
    }
    for (const Collider* collider : record_->colliders) {
        const ColliderRecord& child = *collider->record();
        weighted += child.bodyPosition * child.volume;
        volume += child.volume;
    }
    return volume > 0.0f ? weighted / volume : glm::vec3(0.0f);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    return toWorld(centerOfMass_);
}

void Rigidbody::setInertiaTensor(glm::vec3 value) {
    if (refuse(!IsFinite(value) || value.x <= 0.0f || value.y <= 0.0f || value.z <= 0.0f,
               "an inertia tensor must be more than zero in each axis")) {
        return;
    }
    explicitInertia_ = true;
    inertia_ = value;
    applyMassProperties();
}

void Rigidbody::ResetInertiaTensor() {
    explicitInertia_ = false;
    applyMassProperties();
}

void Rigidbody::setConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    applyConstraints();
}

// True only when every bit of the FreezeRotation mask is set; a single frozen axis gives false.
bool Rigidbody::freezeRotation() const {
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::setFreezeRotation(bool value) {
    // Clears the whole mask first, so passing false also frees axes that were frozen one by one,
    // while position bits are kept.
    const auto others = static_cast<RigidbodyConstraints>(
        static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation));
    setConstraints(value ? others | RigidbodyConstraints::FreezeRotation : others);
}

glm::vec3 Rigidbody::position() const {
    if (rigid() == nullptr) {
        return transform().position();
    }
    const btTransform& pose = rigid()->getWorldTransform();
    // Steps back from the centre of mass to the object's origin. With Bullet's origin at (0, 5,
    // 0), no turn and a centre of (0, 1, 0), the result is (0, 4, 0).
    return ToGlm(pose.getOrigin()) - ToGlm(pose.getRotation()) * centerOfMass_;
}

glm::quat Rigidbody::rotation() const {
    return rigid() ? ToGlm(rigid()->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::setPosition(glm::vec3 value) {
    if (refuse(!IsFinite(value), "a position that is not a number")) {
        return;
    }
    // Teleport is given no pose, so the Transform must already hold the new one.
    transform().setPosition(value);
    if (record_ != nullptr) {
        record_->world.Teleport(*record_);
    }
}

void Rigidbody::setRotation(glm::quat value) {
    if (refuse(!IsFinite(value), "a rotation that is not a number")) {
        return;
    }
    transform().setRotation(value);
    if (record_ != nullptr) {
        record_->world.Teleport(*record_);
    }
}

void Rigidbody::MovePosition(glm::vec3 value) {
    if (!kinematic_) {
        setPosition(value);
    } else if (!refuse(!IsFinite(value), "a position that is not a number")) {
        // Only stored here, until TakePendingMove collects it; a second call before then replaces
        // the first.
        pendingMovePosition_ = value;
    }
}

void Rigidbody::MoveRotation(glm::quat value) {
    if (!kinematic_) {
        setRotation(value);
    } else if (!refuse(!IsFinite(value), "a rotation that is not a number")) {
        // Normalised on the way in, so the pending turn is a unit quaternion; GLM turns a zero one
        // into the identity.
        pendingMoveRotation_ = glm::normalize(value);
    }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!refuse(!IsFinite(force), "a force that is not a number")) {
        applyForce(force, glm::vec3(0.0f), true, mode);
    }
}

void Rigidbody::AddRelativeForce(glm::vec3 force, ForceMode mode) {
    if (!refuse(!IsFinite(force), "a force that is not a number")) {
        // Turned from the body's axes into world axes, which is what applyForce expects.
        applyForce(rotation() * force, glm::vec3(0.0f), true, mode);
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode) {
    if (!refuse(!IsFinite(force) || !IsFinite(worldPosition), "a force or position that is not a number")) {
        // Bullet wants the lever arm from the centre of mass, in world axes, not the point itself.
        applyForce(force, worldPosition - worldCenterOfMass(), false, mode);
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!refuse(!IsFinite(torque), "a torque that is not a number")) {
        applyTorque(torque, mode);
    }
}

void Rigidbody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) {
    if (!refuse(!IsFinite(torque), "a torque that is not a number")) {
        applyTorque(rotation() * torque, mode);
    }
}

void Rigidbody::applyForce(glm::vec3 force, glm::vec3 offset, bool atCentre, ForceMode mode, bool wake) {
    if (record_ != nullptr) {
        // A registered body may still be waiting for its build; without this its rigid() could be
        // null and the force would be lost.
        record_->world.EnsureBuilt();
    }
    if (rigid() == nullptr || kinematic_) {
        return;
    }
    // Bullet takes only forces and impulses and divides them by mass, so the modes that ignore
    // mass are multiplied by it first. An acceleration of 3 on a mass of 2 becomes a force of 6,
    // which Bullet turns back into 3.
    const bool scaleByMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 f = ToBullet(scaleByMass ? force * mass_ : force);
    const btVector3 r = ToBullet(offset);
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    if (instant) {
        atCentre ? rigid()->applyCentralImpulse(f) : rigid()->applyImpulse(f, r);
    } else {
        // Forces add up in Bullet until the step integrates them, whereas the impulses above
        // change velocity at once.
        atCentre ? rigid()->applyCentralForce(f) : rigid()->applyForce(f, r);
    }
    // With wake false the force is added without rousing a sleeping body.
    if (wake) {
        rigid()->activate(true);
    }
}

void Rigidbody::applyTorque(glm::vec3 torque, ForceMode mode) {
    if (record_ != nullptr) {
        record_->world.EnsureBuilt();
    }
    if (rigid() == nullptr || kinematic_) {
        return;
    }
    btVector3 t = ToBullet(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Turn an angular acceleration into the torque that gives it: I_world * a.
        const btMatrix3x3& basis = rigid()->getWorldTransform().getBasis();
        // inertia_ holds moments along the body's axes, so the vector is turned into them, scaled
        // per axis and turned back. Unrotated, with inertia (2, 1, 1), a velocity change of (3, 0,
        // 0) becomes an impulse of (6, 0, 0), which Bullet divides back to 3.
        const btVector3 local = basis.transpose() * t;
        t = basis * (local * ToBullet(inertia_));
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
        rigid()->applyTorqueImpulse(t);
    } else {
        rigid()->applyTorque(t);
    }
    rigid()->activate(true);
}

// Adds the spin's share, the angular velocity crossed with the arm from the centre of mass.
// Spinning at 2 about z, a point 3 along x gains 6 along y. Before the build the stored velocities
// are used.
glm::vec3 Rigidbody::GetPointVelocity(glm::vec3 worldPoint) const {
    if (rigid() == nullptr) {
        return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
    }
    return ToGlm(rigid()->getVelocityInLocalPoint(ToBullet(worldPoint) - rigid()->getCenterOfMassPosition()));
}

void Rigidbody::Sleep() {
    if (record_ != nullptr) {
        record_->world.EnsureBuilt();
    }
    if (rigid() != nullptr && !kinematic_) {
        // Cleared first, so that the old motion does not resume when the body wakes.
        rigid()->setLinearVelocity(btVector3(0, 0, 0));
        rigid()->setAngularVelocity(btVector3(0, 0, 0));
        rigid()->setActivationState(ISLAND_SLEEPING);
        record_->world.BodyMoved(
            *record_); // asleep, Bullet no longer updates its box; it moved in the last step
    }
}

void Rigidbody::WakeUp() {
    if (rigid() != nullptr) {
        rigid()->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body never counts as asleep, and neither does one that Bullet is merely about to
    // put to sleep.
    return rigid() != nullptr && !kinematic_ && rigid()->getActivationState() == ISLAND_SLEEPING;
}

glm::vec3 Rigidbody::toWorld(glm::vec3 local) const {
    return position() + rotation() * local;
}

void Rigidbody::moveCenterOfMass(glm::vec3 local) {
    if (record_ != nullptr) {
        record_->world.EnsureBuilt();
    }
    // Taken after EnsureBuilt, since a build can itself change centerOfMass_.
    const glm::vec3 delta = local - centerOfMass_;
    centerOfMass_ = local;
    // Without a finished build there are no matching compound children to shift, so storing the
    // centre is enough.
    if (rigid() == nullptr || !record_->compound || record_->needsBuild || delta == glm::vec3(0.0f)) {
        return;
    }
    btTransform pose = rigid()->getWorldTransform();
    // Moves Bullet's origin by the turned delta so that position() stays put. If the centre rises
    // by 1 on an unturned body, the origin rises by 1 and position() subtracts 1 more.
    pose.setOrigin(pose.getOrigin() + pose.getBasis() * ToBullet(delta));
    rigid()->setWorldTransform(pose);
    // The interpolation pose must follow, or Bullet would blend from the old centre.
    rigid()->setInterpolationWorldTransform(pose);
    const std::vector<Collider*>& children = record_->colliders;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ColliderRecord& child = *children[i]->record();
        // Child i must belong to collider i, so both lists have to keep the same order. Children
        // are placed relative to the centre, so they shift the opposite way. Passing false puts
        // off the bounds update to a single call after the loop.
        record_->compound->updateChildTransform(
            static_cast<int>(i), ToBullet(child.bodyPosition - centerOfMass_, child.bodyRotation), false);
    }
    record_->compound->recalculateLocalAabb();
    // Automatic inertia is measured about the centre, so it changes whenever the centre does.
    applyMassProperties();
    record_->world.BodyMoved(*record_);
}

// Unless a tensor was set, builds the inertia by sharing the mass among the colliders and summing
// their moments about the centre of mass. inertia_ is updated even without a Bullet body, so
// inertiaTensor() still answers.
void Rigidbody::applyMassProperties() {
    static const std::vector<Collider*> kNone;
    const std::vector<Collider*>& colliders = record_ != nullptr ? record_->colliders : kNone;
    if (!explicitInertia_) {
        glm::vec3 inertia(0.0f);
        float volume = 0.0f;
        for (const Collider* collider : colliders) {
            volume += collider->record()->volume;
        }
        for (const Collider* collider : colliders) {
            const ColliderRecord& child = *collider->record();
            // Shares follow volume: a mass of 6 over volumes 1 and 2 gives 2 and 4. If the total
            // volume is zero, the mass is split evenly, which avoids dividing by zero.
            const float share =
                volume > 0.0f ? mass_ * child.volume / volume : mass_ / static_cast<float>(colliders.size());
            btVector3 own;
            child.shape->calculateLocalInertia(share, own);
            // The child's principal moments turned into the body's axes, then moved to the centre of mass.
            const glm::mat3 turn = glm::mat3_cast(child.bodyRotation);
            const glm::vec3 moments = ToGlm(own);
            const glm::vec3 d = child.bodyPosition - centerOfMass_;
            for (int axis = 0; axis < 3; ++axis) {
                const glm::length_t a = axis;
                float turned = 0.0f;
                for (glm::length_t k = 0; k < 3; ++k) {
                    // Diagonal of the turned tensor, with GLM's column index first; off-diagonal
                    // terms are dropped. A quarter turn about z swaps the x and y moments.
                    turned += turn[k][a] * turn[k][a] * moments[k];
                }
                // Parallel axis theorem: a share of 2 at d = (3, 0, 0) adds nothing about x and 18
                // about both y and z.
                inertia[a] += turned + share * (glm::dot(d, d) - d[a] * d[a]);
            }
        }
        inertia_ = colliders.empty() ? glm::vec3(mass_ * kLoneBodyInertiaPerKg)
                                     : glm::max(inertia, glm::vec3(kMinimumInertia));
    }
    btRigidBody* body = rigid();
    if (body == nullptr) {
        return;
    }
    if (kinematic_) {
        // Zero mass means zero inverse mass in Bullet, so forces and contacts cannot move the
        // body. mass_ and inertia_ keep their real values for when it turns dynamic.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body->setMassProps(mass_, ToBullet(inertia_));
    }
    // setMassProps changes only the local inverse inertia; this refreshes the world-space one that
    // Bullet uses for torques.
    body->updateInertiaTensor();
    // Bullet multiplies the linear factor into the inverse mass its solver uses, so the factors
    // are applied again after a mass change.
    applyConstraints();
}

void Rigidbody::applyConstraints() {
    if (record_ != nullptr) {
        record_->applyConstraints(constraints_);
    }
}

void Rigidbody::ApplyMassProperties(WorldKey /*key*/) {
    applyMassProperties();
}

// Has to run before ApplyMassProperties in a build, since the inertia is measured from this
// centre.
void Rigidbody::UseAutomaticCenterOfMass(WorldKey /*key*/) {
    if (!explicitCenterOfMass_) {
        centerOfMass_ = automaticCenterOfMass();
    }
}

// Must be called while the Bullet body still exists; the getters then read its values, and later
// fall back to the copies made here.
void Rigidbody::KeepVelocity(WorldKey /*key*/) {
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
}

bool Rigidbody::TakePendingMove(WorldKey /*key*/, glm::vec3& position, glm::quat& rotation) {
    if (!pendingMovePosition_ && !pendingMoveRotation_) {
        return false;
    }
    // The arguments come in holding a fallback pose, and a half that was not asked for keeps it:
    // after MovePosition alone, rotation is returned unchanged. When the result is false, neither
    // is touched.
    position = pendingMovePosition_.value_or(position);
    rotation = pendingMoveRotation_.value_or(rotation);
    pendingMovePosition_.reset();
    pendingMoveRotation_.reset();
    return true;
}

// Null both outside the world and before the first build, so callers test this rather than record_
// alone.
btRigidBody* Rigidbody::rigid() const {
    return record_ != nullptr ? record_->rigid.get() : nullptr;
}

} // namespace tv::physics
