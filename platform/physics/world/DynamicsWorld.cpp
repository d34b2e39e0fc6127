/*
 * Narrows Bullet's bounding-box pass to awake dynamic bodies. Code that moves an object of another
 * kind, or a sleeping one, has to refresh its box itself, or the broadphase keeps the old one.
 */
#include "platform/physics/world/DynamicsWorld.h"

namespace tv::physics {

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (object->isActive() && !object->isStaticOrKinematicObject()) {
            updateSingleAabb(object);
        }
    }
}

} // namespace tv::physics
