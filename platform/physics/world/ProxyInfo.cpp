/*
 * Gives back the ProxyInfo stored as a Bullet object's user pointer; null gives null.
 */
#include "platform/physics/world/ProxyInfo.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace tv::physics {

const ProxyInfo* ProxyInfo::Of(const btCollisionObject* object) {
    return object ? static_cast<const ProxyInfo*>(object->getUserPointer()) : nullptr;
}

} // namespace tv::physics
