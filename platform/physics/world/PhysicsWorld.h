#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/physics/contacts/ContactDelivery.h"
#include "platform/physics/queries/RayQuery.h"
#include "platform/physics/world/LayerMatrix.h"
#include "platform/physics/world/PoseSync.h"
#include "platform/physics/world/WorldStructure.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace tv::core {
class Engine;
class Transform;
} // namespace tv::core

namespace tv::physics {

class Collider;
class Rigidbody;
class WheelCollider;
struct BodyRecord;
struct BulletWorld;
struct ColliderRecord;
struct RaycastHit;
struct WheelRecord;

// The engine's physics: one Bullet world per engine, holding every enabled collider, rigid body and wheel of
// the engine's objects. Get it with engine.system<PhysicsWorld>(); game code mostly goes through Physics.
//
// One fixed step (FixedStep), in this order:
//   1. bring Bullet up to date: colliders and bodies that joined, left or changed, and transforms that game
//      code moved since the last step;
//   2. every wheel casts its ray and adds its suspension and tyre forces to its body;
//   3. one Bullet step of exactly the fixed step, without sub-steps;
//   4. the poses of moving bodies are written back to their Transforms;
//   5. the pairs of colliders in contact are compared with those of the step before, and trigger enter,
//      stay and exit and collision enter, stay and exit go to the behaviours on both objects (and on the
//      objects of their bodies). This happens after the step, never from inside Bullet.
// A behaviour whose object is switched off or destroyed during these callbacks gets no further ones; a
// collider that leaves the world drops its contacts without an exit (a destroyed or switched-off collider is
// simply gone, and nobody hears that it left). Callbacks reach behaviours whether or not they are enabled, as
// long as their object is active.
//
// The world keeps its side of each component (Bullet's objects, what it last gave Bullet) in a record of its
// own; the component holds a handle to it, which the world sets as the component joins and clears as it
// leaves or as the world goes.
//
// A time scale of 0 runs no fixed steps, so nothing moves. The same inputs in the same order give the same
// trajectory on a machine: Bullet is deterministic and so is everything here.
class PhysicsWorld final : public core::EngineSystem {
public:
    explicit PhysicsWorld(core::Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float fixedDeltaTime) override;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(glm::vec3 value);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const { return layers_.Ignores(layer1, layer2); }
    // The layers a layer collides with, as a mask.
    std::uint32_t layerCollisionMask(int layer) const { return layers_.mask(layer); }

    // The closest collider on `layerMask` along a ray from origin along a unit direction, up to maxDistance
    // (which may be infinite). Game-code moves since the last step are taken into account first.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit* hit);
    // The wheels' ray: as Raycast, but inside the step (no sync), never hitting triggers or `ignore`'s
    // colliders; also gives the body the hit collider moves with, if any.
    bool CastWheelRay(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t layerMask,
                      const Rigidbody& ignore, RaycastHit& hit, Rigidbody*& hitBody);

    // Called by the components as they come and go or change; Register sets the component's handle.
    void Register(Collider& collider, ColliderRecord*& handle);
    void Unregister(ColliderRecord& collider);
    void ColliderChanged(ColliderRecord& collider);
    void Register(Rigidbody& body, BodyRecord*& handle);
    void Unregister(BodyRecord& body);
    void RefreshBody(BodyRecord& body);
    void BodyMoved(BodyRecord& body);
    void Teleport(BodyRecord& body);
    void Register(WheelCollider& wheel, WheelRecord*& handle);
    void Unregister(WheelRecord& wheel);
    // Applies colliders and bodies that joined or changed since the last step.
    void EnsureBuilt();

private:
    void applyStructure();
    Rigidbody* findBody(const core::Transform& from) const;
    void syncToBullet();

    std::unique_ptr<BulletWorld> bullet_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    LayerMatrix layers_;
    WorldStructure structure_;
    PoseSync poses_;
    RayQuery rays_;
    ContactDelivery contacts_;
    // In registration order.
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<WheelRecord>> wheels_;
    std::uint32_t nextId_ = 1;
};

} // namespace tv::physics
