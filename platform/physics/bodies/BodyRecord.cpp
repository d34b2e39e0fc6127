/*
 * Carries a body's damping, frozen axes and gravity over to its Bullet body. Each apply method
 * returns early while rigid is null, so a setting made before the build has to be applied again
 * once the body exists.
 */
#include "platform/physics/bodies/BodyRecord.h"

#include "platform/physics/world/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace tv::physics {
namespace {

float FactorFor(RigidbodyConstraints value, RigidbodyConstraints axis) {
    // Bullet multiplies motion on an axis by its factor: 0 freezes the axis, 1 leaves it free.
    return HasAny(value, axis) ? 0.0f : 1.0f;
}

} // namespace

BodyRecord::BodyRecord(PhysicsWorld& inWorld, Rigidbody& of, BodyRecord*& heldBy, std::uint32_t number)
    : world(inWorld), body(of), handle(heldBy), id(number) {}

BodyRecord::~BodyRecord() = default;

void BodyRecord::applyDamping(float drag, float angularDrag, float step) {
    // The powers are worked out again only when the step changes; zeroing dampingStep forces it
    // after a drag change.
    if (!rigid || step == dampingStep) {
        return;
    }
    // Bullet scales velocity by (1 - d)^step; choose d so that equals 1 / (1 + drag * step).
    auto damping = [step](float value) {
        // With drag 5 and step 0.02, 1.1^-50 is about 0.0085, so d is about 0.9915 and each step
        // divides velocity by 1.1.
        return value > 0.0f ? 1.0f - std::pow(1.0f + step * value, -1.0f / step) : 0.0f;
    };
    rigid->setDamping(damping(drag), damping(angularDrag));
    dampingStep = step;
}

void BodyRecord::applyConstraints(RigidbodyConstraints constraints) {
    if (!rigid) {
        return;
    }
    using C = RigidbodyConstraints;
    rigid->setLinearFactor(btVector3(FactorFor(constraints, C::FreezePositionX),
                                     FactorFor(constraints, C::FreezePositionY),
                                     FactorFor(constraints, C::FreezePositionZ)));
    rigid->setAngularFactor(btVector3(FactorFor(constraints, C::FreezeRotationX),
                                      FactorFor(constraints, C::FreezeRotationY),
                                      FactorFor(constraints, C::FreezeRotationZ)));
}

void BodyRecord::applyGravity(bool useGravity, glm::vec3 worldGravity) {
    if (!rigid) {
        return;
    }
    if (useGravity) {
        rigid->setFlags(rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(ToBullet(worldGravity));
    } else {
        // Without this flag Bullet's world would put its own gravity back on the body.
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(btVector3(0, 0, 0));
    }
}

} // namespace tv::physics
