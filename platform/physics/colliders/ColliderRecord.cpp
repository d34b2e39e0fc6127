/*
 * Binds a record to its world, collider and handle, with Bullet's full types at hand for the owned
 * pointers.
 */
#include "platform/physics/colliders/ColliderRecord.h"

#include <btBulletCollisionCommon.h>

namespace tv::physics {

ColliderRecord::ColliderRecord(PhysicsWorld& inWorld, Collider& of, ColliderRecord*& heldBy,
                               std::uint32_t number)
    : world(inWorld), collider(of), handle(heldBy), id(number) {}

// Members are destroyed in reverse order, so the Bullet object goes before the shape it uses.
ColliderRecord::~ColliderRecord() = default;

} // namespace tv::physics
