/*
 * Judges a pair from the ProxyInfo behind each Bullet object, with the tests that rule a pair out
 * ahead of those that tell triggers from solids.
 */
#include "platform/physics/world/PairFilter.h"

#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/world/ProxyInfo.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace tv::physics {
namespace {

bool Dynamic(const ProxyInfo& info) {
    return info.body != nullptr && !info.body->isKinematic();
}

} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ProxyInfo* a = ProxyInfo::Of(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ProxyInfo* b = ProxyInfo::Of(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    // Two static colliders both have a null body, so without the null check they would pass for
    // parts of one body.
    if (a == nullptr || b == nullptr || (a->body != nullptr && a->body == b->body)) {
        return false;
    }
    if ((a->layers & b->collidesWith) == 0 || (b->layers & a->collidesWith) == 0) {
        return false;
    }
    if (a->trigger || b->trigger) {
        return a->body != nullptr || b->body != nullptr;
    }
    return Dynamic(*a) || Dynamic(*b);
}

} // namespace tv::physics
