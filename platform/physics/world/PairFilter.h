#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace tv::physics {

// Decides which pairs of Bullet objects are worth testing at all: layers that collide, never two parts of one
// body, triggers only where a body is involved (static zones see bodies, not other static colliders), and
// solid pairs only where one side is a dynamic body (kinematic and static bodies never push each other).
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

} // namespace tv::physics
