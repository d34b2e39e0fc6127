/*
 * Drives a Bullet rigid body from the engine's side, and keeps mass, velocity and the other
 * settings in fields while no Bullet body exists. Setters check their input, store it and pass it
 * on when there is a body to receive it. Forces and torques first ask the world to apply pending
 * structure changes, then reach Bullet only if the body is dynamic. Bullet's pose is that of the
 * centre of mass, so reading the object's position and moving that centre both convert between the
 * two origins. Mass, inertia and constraints are applied together, because each change of mass
 * needs the others set again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace tv::physics {
namespace {

// A body with no colliders turns like a unit cube of its mass.
constexpr float kLoneBodyInertiaPerKg = 1.0f / 6.0f;
// Floor for a computed moment of inertia. Bullet gives a zero moment a zero inverse, which would
// stop the body from turning about that axis.
constexpr float kMinimumInertia = 1e-6f;

// Bullet multiplies motion along an axis by its factor, so 0 freezes the axis and 1 leaves it
// free.
float FactorFor(RigidbodyConstraints value, RigidbodyConstraints axis) {
    return HasAny(value, axis) ? 0.0f : 1.0f;
}

} // namespace

Rigidbody::Rigidbody() = default;

// The world holds raw pointers to its bodies, so one that is still registered must leave before
// its memory goes.
Rigidbody::~Rigidbody() {
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

// Hands the condition back, so a setter can log the refusal and return in a single test.
bool Rigidbody::refuse(bool bad, const char* what) const {
    if (bad) {
        core::Debug::LogError(std::string("Rigidbody on '") + gameObject().name + "': " + what + "; ignored");
    }
    return bad;
}

void Rigidbody::OnEnable() {
    engine().system<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

void Rigidbody::setMass(float value) {
    // Zero has to be kept out because Bullet takes a body of mass zero as immovable.
    if (!IsFinite(value) || value <= 0.0f) {
        core::Debug::LogWarning("Rigidbody on '" + gameObject().name +
                                "': a mass must be more than zero; kept " + std::to_string(mass_));
        return;
    }
    mass_ = value;
    applyMassProperties();
}

void Rigidbody::setDrag(float value) {
    if (refuse(!IsFinite(value) || value < 0.0f, "a drag must be zero or more")) {
        return;
    }
    drag_ = value;
    // applyDamping skips its work when the step equals the one it last used, so clearing that step
    // makes it compute again with the new drag.
    dampingStep_ = 0.0f;
}

void Rigidbody::setAngularDrag(float value) {
    if (refuse(!IsFinite(value) || value < 0.0f, "an angular drag must be zero or more")) {
        return;
    }
    angularDrag_ = value;
    dampingStep_ = 0.0f;
}

void Rigidbody::setMaxAngularVelocity(float value) {
    if (refuse(!IsFinite(value) || value < 0.0f, "a maximum angular velocity must be zero or more")) {
        return;
    }
    maxAngularVelocity_ = value;
}

glm::vec3 Rigidbody::velocity() const {
    // Bullet changes the velocity as it steps, so its value counts while there is a body; the
    // field only answers without one.
    return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(glm::vec3 value) {
    if (refuse(!IsFinite(value), "a velocity that is not a number")) {
        return;
    }
    velocity_ = value;
    if (body_ && !kinematic_) {
        body_->setLinearVelocity(ToBullet(value));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        body_->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 value) {
    if (refuse(!IsFinite(value), "an angular velocity that is not a number")) {
        return;
    }
    angularVelocity_ = value;
    if (body_ && !kinematic_) {
        body_->setAngularVelocity(ToBullet(value));
        body_->activate(true);
    }
}

void Rigidbody::setIsKinematic(bool value) {
    // Setting the same value again must not cost a refresh of the body in the world.
    if (value == kinematic_) {
        return;
    }
    kinematic_ = value;
    if (body_) {
        // Kinematic and dynamic bodies sit in different lists of Bullet's world and pair up differently.
        world_->RefreshBody(*this);
    }
}

void Rigidbody::setUseGravity(bool value) {
    useGravity_ = value;
    if (body_ && world_) {
        applyGravity(world_->gravity());
    }
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
    if (refuse(!IsFinite(local), "a centre of mass that is not a number")) {
        return;
    }
    explicitCenterOfMass_ = true;
    moveCenterOfMass(local);
}

void Rigidbody::ResetCenterOfMass() {
    explicitCenterOfMass_ = false;
    moveCenterOfMass(automaticCenterOfMass());
}

// The mean of the collider positions weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give
// 12 / 4 = 3. Without any volume it is the object's origin.
glm::vec3 Rigidbody::automaticCenterOfMass() const {
    glm::vec3 weighted(0.0f);
    float volume = 0.0f;
    for (const Collider* collider : colliders_) {
        weighted += collider->bodyPosition_ * collider->volume_;
        volume += collider->volume_;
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
    // The flag must be cleared first, since applyMassProperties recomputes the tensor only when it
    // is not set.
    explicitInertia_ = false;
    applyMassProperties();
}

void Rigidbody::setConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    applyConstraints();
}

bool Rigidbody::freezeRotation() const {
    // Compares against the whole mask, so having only some of its bits set does not count as
    // frozen.
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::setFreezeRotation(bool value) {
    // Clears the rotation bits and keeps the rest, so position constraints survive either choice.
    const auto others = static_cast<RigidbodyConstraints>(
        static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation));
    setConstraints(value ? others | RigidbodyConstraints::FreezeRotation : others);
}

glm::vec3 Rigidbody::position() const {
    if (!body_) {
        return transform().position();
    }
    const btTransform& pose = body_->getWorldTransform();
    // Takes the turned centre of mass away from Bullet's origin. With a centre of (0, 1, 0), no
    // rotation and a Bullet origin of (5, 3, 0), the object is at (5, 2, 0).
    return ToGlm(pose.getOrigin()) - ToGlm(pose.getRotation()) * centerOfMass_;
}

glm::quat Rigidbody::rotation() const {
    return body_ ? ToGlm(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::setPosition(glm::vec3 value) {
    if (refuse(!IsFinite(value), "a position that is not a number")) {
        return;
    }
    // Teleport is given no pose, so the Transform must hold the new one before the call.
    transform().setPosition(value);
    if (world_) {
        world_->Teleport(*this);
    }
}

void Rigidbody::setRotation(glm::quat value) {
    if (refuse(!IsFinite(value), "a rotation that is not a number")) {
        return;
    }
    transform().setRotation(value);
    if (world_) {
        world_->Teleport(*this);
    }
}

void Rigidbody::MovePosition(glm::vec3 value) {
    if (!kinematic_) {
        setPosition(value);
    } else if (!refuse(!IsFinite(value), "a position that is not a number")) {
        // A kinematic target is only stored here, and a later call replaces an earlier one; a
        // dynamic body moves at once through setPosition.
        pendingMovePosition_ = value;
    }
}

void Rigidbody::MoveRotation(glm::quat value) {
    if (!kinematic_) {
        setRotation(value);
    } else if (!refuse(!IsFinite(value), "a rotation that is not a number")) {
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
        applyForce(rotation() * force, glm::vec3(0.0f), true, mode);
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode) {
    if (!refuse(!IsFinite(force) || !IsFinite(worldPosition), "a force or position that is not a number")) {
        // Bullet wants the arm from the centre of mass, not a world point; the force's turning
        // effect comes from that arm.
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

// The offset runs from the centre of mass in world axes and is ignored when atCentre is set.
// Passing wake as false adds the force without rousing a sleeping body.
void Rigidbody::applyForce(glm::vec3 force, glm::vec3 offset, bool atCentre, ForceMode mode, bool wake) {
    if (world_ != nullptr) {
        // A body that has just joined may not have its Bullet body yet, and the force would be
        // dropped by the test below.
        world_->EnsureBuilt();
    }
    if (!body_ || kinematic_) {
        return;
    }
    const bool scaleByMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by mass, so the modes that ignore mass multiply by it first: an acceleration
    // of 3 on mass 2 becomes a force of 6, which yields 3 again.
    const btVector3 f = ToBullet(scaleByMass ? force * mass_ : force);
    const btVector3 r = ToBullet(offset);
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // An impulse changes the velocity at once, while a force is accumulated and takes effect over
    // the next step.
    if (instant) {
        atCentre ? body_->applyCentralImpulse(f) : body_->applyImpulse(f, r);
    } else {
        atCentre ? body_->applyCentralForce(f) : body_->applyForce(f, r);
    }
    if (wake) {
        body_->activate(true);
    }
}

void Rigidbody::applyTorque(glm::vec3 torque, ForceMode mode) {
    if (world_ != nullptr) {
        world_->EnsureBuilt();
    }
    if (!body_ || kinematic_) {
        return;
    }
    btVector3 t = ToBullet(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Turn an angular acceleration into the torque that gives it: I_world * a.
        const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
        // The moments in inertia_ belong to the body's own axes, so the vector is turned into them
        // (the transpose undoes the rotation), scaled per axis and turned back. Unrotated, with
        // moments (1, 2, 3), an acceleration of (0, 4, 0) needs a torque of (0, 8, 0).
        const btVector3 local = basis.transpose() * t;
        t = basis * (local * ToBullet(inertia_));
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
        body_->applyTorqueImpulse(t);
    } else {
        body_->applyTorque(t);
    }
    body_->activate(true);
}

glm::vec3 Rigidbody::GetPointVelocity(glm::vec3 worldPoint) const {
    if (!body_) {
        // The same rule Bullet uses: linear velocity plus spin crossed with the arm. A spin of 2
        // about y, seen 3 along x from the centre, adds (0, 0, -6).
        return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
    }
    return ToGlm(body_->getVelocityInLocalPoint(ToBullet(worldPoint) - body_->getCenterOfMassPosition()));
}

void Rigidbody::Sleep() {
    if (world_ != nullptr) {
        world_->EnsureBuilt();
    }
    if (body_ && !kinematic_) {
        // Velocities are cleared so that the body does not resume its old motion when something
        // wakes it.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
        world_->BodyMoved(*this); // asleep, Bullet no longer updates its box; it moved in the last step
    }
}

void Rigidbody::WakeUp() {
    if (body_) {
        body_->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return body_ && !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

// The point is measured from the object's origin, not the centre of mass, and the Transform's
// scale is not applied.
glm::vec3 Rigidbody::toWorld(glm::vec3 local) const {
    return position() + rotation() * local;
}

// Moves Bullet's origin to the new centre and shifts the child shapes the opposite way, so the
// colliders stay where they are in the world. Lowering the centre by 1 lowers the origin by 1 and
// raises each child by 1 within the compound.
void Rigidbody::moveCenterOfMass(glm::vec3 local) {
    if (world_ != nullptr) {
        world_->EnsureBuilt();
    }
    const glm::vec3 delta = local - centerOfMass_;
    centerOfMass_ = local;
    // With no built compound, or one waiting to be rebuilt, storing the new centre is all that is
    // done here.
    if (!body_ || !compound_ || needsBuild_ || delta == glm::vec3(0.0f)) {
        return;
    }
    btTransform pose = body_->getWorldTransform();
    pose.setOrigin(pose.getOrigin() + pose.getBasis() * ToBullet(delta));
    body_->setWorldTransform(pose);
    // Bullet's interpolation pose has to shift as well, or it would still refer to the old centre.
    body_->setInterpolationWorldTransform(pose);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider& child = *colliders_[i];
        // Child indices in the compound must match the order of colliders_. Passing false puts off
        // the bounding box, which is then recalculated once after the loop.
        compound_->updateChildTransform(
            static_cast<int>(i), ToBullet(child.bodyPosition_ - centerOfMass_, child.bodyRotation_), false);
    }
    compound_->recalculateLocalAabb();
    // Computed inertia depends on each collider's distance from the centre, which has just
    // changed.
    applyMassProperties();
    world_->BodyMoved(*this);
}

void Rigidbody::applyMassProperties() {
    if (!explicitInertia_) {
        glm::vec3 inertia(0.0f);
        float volume = 0.0f;
        for (const Collider* collider : colliders_) {
            volume += collider->volume_;
        }
        for (const Collider* collider : colliders_) {
            // Mass is shared out by volume: mass 10 over volumes 1 and 4 gives 2 and 8. If no
            // collider has volume, the shares are equal, which also avoids dividing by zero.
            const float share = volume > 0.0f ? mass_ * collider->volume_ / volume
                                              : mass_ / static_cast<float>(colliders_.size());
            btVector3 own;
            collider->shape_->calculateLocalInertia(share, own);
            // The child's principal moments turned into the body's axes, then moved to the centre of mass.
            const glm::mat3 turn = glm::mat3_cast(collider->bodyRotation_);
            const glm::vec3 moments = ToGlm(own);
            const glm::vec3 d = collider->bodyPosition_ - centerOfMass_;
            for (int axis = 0; axis < 3; ++axis) {
                const glm::length_t a = axis;
                float turned = 0.0f;
                for (glm::length_t k = 0; k < 3; ++k) {
                    // Squared matrix entries give the diagonal of the turned tensor; the products
                    // between axes are left out, as Bullet takes just three moments.
                    turned += turn[k][a] * turn[k][a] * moments[k];
                }
                // The parallel axis theorem: a share of 2 at d = (3, 0, 0) adds nothing about x
                // and 18 about both y and z.
                inertia[a] += turned + share * (glm::dot(d, d) - d[a] * d[a]);
            }
        }
        inertia_ = colliders_.empty() ? glm::vec3(mass_ * kLoneBodyInertiaPerKg)
                                      : glm::max(inertia, glm::vec3(kMinimumInertia));
    }
    if (!body_) {
        return;
    }
    if (kinematic_) {
        // Bullet expects a kinematic body to have zero mass, so that no force or contact can push
        // it.
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body_->setMassProps(mass_, ToBullet(inertia_));
    }
    body_->updateInertiaTensor();
    // Must follow the mass, because Bullet multiplies the linear factor into the inverse mass.
    applyConstraints();
}

// The result depends on the step length, so it is kept until the step or a drag changes. The step
// must be above zero.
void Rigidbody::applyDamping(float step) {
    if (!body_ || step == dampingStep_) {
        return;
    }
    // Bullet scales velocity by (1 - d)^step; choose d so that equals 1 / (1 + drag * step).
    auto damping = [step](float drag) {
        // For a drag of 1 and a step of 0.02, d is 1 - 1.02^-50, about 0.628, and each step then
        // scales velocity by 1 / 1.02, about 0.98.
        return drag > 0.0f ? 1.0f - std::pow(1.0f + step * drag, -1.0f / step) : 0.0f;
    };
    body_->setDamping(damping(drag_), damping(angularDrag_));
    dampingStep_ = step;
}

void Rigidbody::applyConstraints() {
    if (!body_) {
        return;
    }
    using C = RigidbodyConstraints;
    // Bullet applies these factors along world axes, so a frozen axis does not turn with the body.
    body_->setLinearFactor(btVector3(FactorFor(constraints_, C::FreezePositionX),
                                     FactorFor(constraints_, C::FreezePositionY),
                                     FactorFor(constraints_, C::FreezePositionZ)));
    body_->setAngularFactor(btVector3(FactorFor(constraints_, C::FreezeRotationX),
                                      FactorFor(constraints_, C::FreezeRotationY),
                                      FactorFor(constraints_, C::FreezeRotationZ)));
}

void Rigidbody::applyGravity(glm::vec3 worldGravity) {
    if (!body_) {
        return;
    }
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBullet(worldGravity));
    } else {
        // Zero gravity alone would not last: Bullet's world gives its own gravity to bodies
        // without this flag when they are added or when the world's gravity is set.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

} // namespace tv::physics
