/*
 * Carries poses both ways between Transforms and Bullet. Before a step, SyncBody and
 * SyncStandalone compare each Transform with what the record's synced fields remember and pass on
 * only differences; a changed layer, scale or child position leads to a rebuild or a re-add
 * instead. After the step, WriteBack stores the simulated poses and updates the same fields, which
 * keeps the simulation's own motion from looking like a move by game code at the next sync.
 */
#include "platform/physics/world/PoseSync.h"

#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/BodyRecord.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/ColliderRecord.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/WorldStructure.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace tv::physics {
namespace {

// A child collider counts as moved within its body beyond these.
constexpr float kChildMoveTolerance = 1e-4f;

bool Moved(glm::vec3 a, glm::vec3 b) {
    return glm::any(glm::greaterThan(glm::abs(a - b), glm::vec3(kChildMoveTolerance)));
}

bool Turned(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    return std::abs(glm::dot(a, b)) < 1.0f - kChildMoveTolerance * kChildMoveTolerance;
}

} // namespace

PoseSync::PoseSync(WorldStructure& structure, btDiscreteDynamicsWorld& world)
    : structure_(structure), world_(world) {}

void PoseSync::SyncBody(BodyRecord& record) {
    if (!record.rigid) {
        return;
    }
    if (childrenChanged(record)) {
        structure_.RebuildBody(record);
        return;
    }
    Rigidbody& body = record.body;
    core::Transform& frame = body.transform();
    const glm::vec3 origin = frame.position();
    const glm::quat turn = frame.rotation();
    // Both start from the Transform's pose, so whatever a pending move leaves untouched keeps its
    // current value.
    glm::vec3 position = origin;
    glm::quat rotation = turn;
    if (body.TakePendingMove(WorldKey{}, position, rotation)) {
        frame.SetPositionAndRotation(position, rotation);
        structure_.Teleport(record, position, rotation, body.isKinematic());
    } else if (origin != record.syncedPosition || turn != record.syncedRotation) {
        structure_.Teleport(record, origin, turn, false);
    }
}

bool PoseSync::childrenChanged(BodyRecord& record) {
    const core::Transform& frame = record.body.transform();
    for (Collider* collider : record.colliders) {
        ColliderRecord& child = *collider->record();
        if (collider->layer() != child.syncedLayer || collider->absoluteScale() != child.syncedScale) {
            return true;
        }
        const core::Transform& at = collider->transform();
        if (&at == &frame) {
            continue;
        }
        // Nothing between the collider and its body was set since the last look: it sits where it was.
        const std::optional<std::uint64_t> chain = WorldStructure::ChainChange(at, frame);
        if (chain && *chain == child.syncedChain) {
            continue;
        }
        // The child's centre is measured in the body's frame, so moving the whole body changes
        // nothing. With an unrotated body at (10, 0, 0) and a centre at (10, 1, 0), the result is
        // (0, 1, 0) wherever the two go together.
        const glm::quat back = glm::inverse(frame.rotation());
        if (Moved(back * (at.TransformPoint(collider->localCenter()) - frame.position()),
                  child.bodyPosition) ||
            Turned(back * at.rotation(), child.bodyRotation)) {
            return true;
        }
        // Something was set, but the child is still within tolerance, so the next look can stop at
        // the stamp. The body position it is compared with stays as it was, so small moves still
        // add up to a rebuild.
        child.syncedChain = chain.value_or(0);
    }
    return false;
}

void PoseSync::SyncStandalone(ColliderRecord& record) {
    Collider& collider = record.collider;
    if (collider.layer() != record.syncedLayer) {
        record.syncedLayer = collider.layer();
        structure_.Readd(record);
    }
    const core::Transform& frame = collider.transform();
    const std::uint64_t world = frame.worldChange();
    if (world == record.syncedWorld) {
        return; // nothing it hangs from was set since: same pose, same scale
    }
    record.syncedWorld = world;
    // A new scale needs the object built again, not just moved, and it keeps the same owner.
    if (collider.absoluteScale() != record.syncedScale) {
        Rigidbody* owner = record.body;
        record.needsBuild = true;
        structure_.Attach(record, owner);
        return;
    }
    const glm::vec3 position = frame.position();
    const glm::quat rotation = frame.rotation();
    if (position != record.syncedPosition || rotation != record.syncedRotation) {
        record.syncedPosition = position;
        record.syncedRotation = rotation;
        record.object->setWorldTransform(ToBullet(frame.TransformPoint(collider.localCenter()), rotation));
        // The step's box pass leaves out objects that Bullet does not move, so the box is
        // refreshed with the pose.
        world_.updateSingleAabb(record.object.get());
    }
}

void PoseSync::WriteBack(const std::vector<std::unique_ptr<BodyRecord>>& bodies) {
    for (const std::unique_ptr<BodyRecord>& record : bodies) {
        Rigidbody& body = record->body;
        if (!record->rigid || body.isKinematic()) {
            continue;
        }
        btRigidBody& rigid = *record->rigid;
        const bool awake = rigid.isActive();
        // A body that has just fallen asleep is written once more, so its Transform gets the
        // resting pose; after that it is skipped until it wakes.
        if (!awake && !record->awake) {
            continue;
        }
        record->awake = awake;
        const btVector3 spin = rigid.getAngularVelocity();
        const float speed = spin.length();
        // Scaling the whole vector keeps the axis: a spin of 14 with a limit of 7 is halved.
        if (speed > body.maxAngularVelocity()) {
            rigid.setAngularVelocity(spin * (body.maxAngularVelocity() / speed));
        }
        const btTransform& pose = rigid.getCenterOfMassTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        core::Transform& frame = body.transform();
        // Bullet's pose sits at the centre of mass, so the turned offset is taken off to get the
        // object's origin. Unrotated, with an offset of (0, -0.5, 0) and a mass centre at (0, 1,
        // 0), the origin is (0, 1.5, 0).
        frame.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * body.centerOfMass(), rotation);
        // Read back from the Transform because a pose set under a parent may come back slightly
        // rounded, and SyncBody compares exactly.
        record->syncedPosition = frame.position();
        record->syncedRotation = frame.rotation();
    }
}

} // namespace tv::physics
