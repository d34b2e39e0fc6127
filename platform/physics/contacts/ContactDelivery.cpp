/*
 * Turns the contact points Bullet holds after a step into enter, stay and exit callbacks on game
 * objects. Deliver feeds the touching points to the tracker, which compares the pairs with those
 * of the step before and hands back a list of events. Each event is then told from both colliders'
 * sides, to the behaviours on the collider's own object and on its body's object. A callback can
 * change the world while the list is still being worked through, so membership is checked again
 * before each component instead of once at the start.
 */
#include "platform/physics/contacts/ContactDelivery.h"

#include "platform/core/objects/GameObject.h"
#include "platform/physics/bodies/BodyRecord.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/ColliderRecord.h"
#include "platform/physics/contacts/Collision.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/ProxyInfo.h"

#include <btBulletCollisionCommon.h>

namespace tv::physics {
namespace {

// Points closer than this count as touching, the usual contact offset of game physics.
constexpr float kContactOffset = 0.01f;

// Having a record is not enough: it must belong to this very world, compared by address.
bool InWorld(const Collider& collider, const PhysicsWorld& world) {
    return collider.record() != nullptr && &collider.record()->world == &world;
}

// The body the collider is part of or follows, while both are in the world.
Rigidbody* BodyInWorld(const Collider& collider, const PhysicsWorld& world) {
    // The result is null if either record is missing or the body is in another world, so callers
    // can read the body's record without testing it again.
    Rigidbody* body = collider.record() != nullptr ? collider.record()->body : nullptr;
    return body != nullptr && body->record() != nullptr && &body->record()->world == &world ? body : nullptr;
}

} // namespace

void ContactDelivery::Forget(const ColliderRecord& collider) {
    tracker_.Forget(collider.id);
}

void ContactDelivery::Deliver(btCollisionDispatcher& dispatcher, const PhysicsWorld& world) {
    gather(dispatcher);
    // By the time this returns, the tracker has stored the step's pairs as its previous ones, and
    // the events are a list of their own. A Forget made during the callbacks therefore alters what
    // the next step compares with, not this loop.
    const std::vector<ContactTracker::Event> events = tracker_.Compare();
    for (const ContactTracker::Event& event : events) {
        deliver(event, world);
    }
}

void ContactDelivery::gather(btCollisionDispatcher& dispatcher) {
    tracker_.BeginStep();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const ProxyInfo* infoA = ProxyInfo::Of(manifold->getBody0());
        const ProxyInfo* infoB = ProxyInfo::Of(manifold->getBody1());
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Manifolds also hold points whose shapes are slightly apart. A gap of 0.005 counts as
            // touching and one of 0.02 does not; an overlap has a negative distance and passes.
            if (point.getDistance() > kContactOffset) {
                continue;
            }
            Collider* a = (infoA ? infoA->colliderAt(point.m_index0) : nullptr);
            Collider* b = (infoB ? infoB->colliderAt(point.m_index1) : nullptr);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            const glm::vec3 where = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal on B points toward A, which is what Add expects for its first
            // collider, so a and b must keep this order. One trigger of the two makes it a trigger
            // contact.
            tracker_.Add(*a, a->record()->id, *b, b->record()->id, a->isTrigger() || b->isTrigger(), where,
                         ToGlm(point.m_normalWorldOnB), point.getDistance());
        }
    }
}

void ContactDelivery::deliver(const ContactTracker::Event& event, const PhysicsWorld& world) {
    // The collider with the lower id hears first. The flag says whether the stored normals, which
    // point toward the first collider, already suit the receiver.
    notify(*event.first, *event.second, event, true, world);
    notify(*event.second, *event.first, event, false, world);
}

void ContactDelivery::notify(Collider& self, Collider& other, const ContactTracker::Event& event,
                             bool selfIsFirst, const PhysicsWorld& world) {
    // The other side may have been switched off or destroyed by its own callback; its memory lasts the frame,
    // and this side still hears about the contact.
    if (!InWorld(self, world) || !self.alive()) {
        return;
    }
    Rigidbody* selfBody = BodyInWorld(self, world);
    Rigidbody* otherBody = BodyInWorld(other, world);

    Collision collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.rigidbody = otherBody;
        // Velocities from before the step are used because the solver has already changed the
        // current ones. A body falling at (0, -5, 0) onto a collider without a body gets 0 - (-5),
        // so (0, 5, 0).
        collision.relativeVelocity = (otherBody ? otherBody->record()->preStepVelocity : glm::vec3(0.0f)) -
                                     (selfBody ? selfBody->record()->preStepVelocity : glm::vec3(0.0f));
        for (const ContactTracker::Touch& touch : event.touches) {
            collision.contacts.push_back(
                {touch.point, selfIsFirst ? touch.normal : -touch.normal, touch.separation, &self, &other});
        }
    }

    auto call = [&](core::Behaviour& receiver) {
        using Phase = ContactTracker::Phase;
        if (event.trigger) {
            switch (event.phase) {
            case Phase::Enter:
                receiver.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                receiver.OnTriggerStay(other);
                break;
            case Phase::Exit:
                receiver.OnTriggerExit(other);
                break;
            }
            return;
        }
        switch (event.phase) {
        case Phase::Enter:
            receiver.OnCollisionEnter(collision);
            break;
        case Phase::Stay:
            receiver.OnCollisionStay(collision);
            break;
        case Phase::Exit:
            receiver.OnCollisionExit(collision);
            break;
        }
    };

    auto callAll = [&](core::GameObject& object) {
        // The count is taken before the first callback, so components added by a callback do not
        // hear this event; the second bound keeps the index valid if components are removed.
        const std::size_t count = object.components().size();
        for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
            // Stop as soon as a callback has switched the object off or taken this collider out.
            if (!InWorld(self, world) || !object.alive() || !object.activeInHierarchy()) {
                return;
            }
            auto* receiver = object.components()[i]->asBehaviour();
            if (receiver != nullptr && receiver->alive()) {
                call(*receiver);
            }
        }
    };

    core::GameObject& own = self.gameObject();
    callAll(own);
    // A collider on a child object also reports to the object that carries the body. When both are
    // the same object, this test keeps its behaviours from being called twice.
    if (selfBody != nullptr && &selfBody->gameObject() != &own) {
        callAll(selfBody->gameObject());
    }
}

} // namespace tv::physics
