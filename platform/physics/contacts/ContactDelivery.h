#pragma once

#include "platform/physics/contacts/ContactTracker.h"

class btCollisionDispatcher;

namespace tv::physics {

class Collider;
class PhysicsWorld;
struct ColliderRecord;

// The last part of the PhysicsWorld's fixed step (its header gives the order and the rules): the touching
// pairs read from Bullet's contact manifolds, and the callbacks they give rise to. Only colliders still in
// `world` hear anything.
class ContactDelivery {
public:
    void Deliver(btCollisionDispatcher& dispatcher, const PhysicsWorld& world);
    // A collider that leaves the world drops its contacts without an exit.
    void Forget(const ColliderRecord& collider);

private:
    void gather(btCollisionDispatcher& dispatcher);
    void deliver(const ContactTracker::Event& event, const PhysicsWorld& world);
    void notify(Collider& self, Collider& other, const ContactTracker::Event& event, bool selfIsFirst,
                const PhysicsWorld& world);

    ContactTracker tracker_;
};

} // namespace tv::physics
