#pragma once

#include <btBulletDynamicsCommon.h>

namespace tv::physics {

// Bullet's dynamics world with the bounding-box pass of a step cut to the objects Bullet itself moves.
// Bullet recomputes every object's box at the start of each step; here only awake dynamic bodies get one
// there. Static colliders, triggers and kinematic bodies move only when the PhysicsWorld moves them, and it
// updates each box as it moves it, so that box is current for ray queries at once and counted once a step;
// a body put to sleep has its box brought up to date when it goes to sleep.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void updateAabbs() override;
};

} // namespace tv::physics
