#pragma once

#include "platform/physics/world/DynamicsWorld.h"
#include "platform/physics/world/PairFilter.h"

#include <btBulletDynamicsCommon.h>

namespace tv::physics {

// The Bullet objects behind one PhysicsWorld, built together in the order Bullet needs them.
struct BulletWorld {
    BulletWorld() { world.getPairCache()->setOverlapFilterCallback(&filter); }
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

} // namespace tv::physics
