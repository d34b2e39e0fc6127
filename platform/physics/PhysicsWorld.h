#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/physics/BroadphaseArea.h"
#include "platform/physics/ContactDelivery.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;

namespace tv::core {
class Engine;
class Transform;
} // namespace tv::core

namespace tv::physics {

class Collider;
class Rigidbody;
class WheelCollider;
struct RaycastHit;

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
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // The layers a layer collides with, as a mask.
    std::uint32_t layerCollisionMask(int layer) const;

    // The closest collider on `layerMask` along a ray from origin along a unit direction, up to maxDistance
    // (which may be infinite). Game-code moves since the last step are taken into account first.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit* hit);
    // The wheels' ray: as Raycast, but inside the step (no sync), never hitting triggers or `ignore`'s
    // colliders; also gives the body the hit collider moves with, if any.
    bool CastWheelRay(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t layerMask,
                      const Rigidbody& ignore, RaycastHit& hit, Rigidbody*& hitBody);

    // Called by the components as they come and go or change.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ColliderChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    void BodyMoved(Rigidbody& body);
    void Teleport(Rigidbody& body);
    void Register(WheelCollider& wheel);
    void Unregister(WheelCollider& wheel);
    // Applies colliders and bodies that joined or changed since the last step.
    void EnsureBuilt();

private:
    struct Bullet;

    void applyStructure();
    void attach(Collider& collider, Rigidbody* owner);
    void detach(Collider& collider);
    void buildStandalone(Collider& collider, Rigidbody* owner);
    void rebuildBody(Rigidbody& body);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void readd(Collider& collider);
    Rigidbody* findBody(const core::Transform& from) const;
    void fillProxy(Collider& collider, Rigidbody* owner);
    void fillProxy(Rigidbody& body);

    void syncToBullet();
    void syncBody(Rigidbody& body);
    // Whether a collider of the body changed layer or scale, or moved within the body, since it was built.
    bool childrenChanged(Rigidbody& body);
    void syncStandalone(Collider& collider);
    void teleport(Rigidbody& body, glm::vec3 position, glm::quat rotation, bool keepInterpolation);
    void writeBack();
    bool cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
              const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody,
              const BroadphaseArea* area = nullptr);

    std::unique_ptr<Bullet> bullet_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::array<std::uint32_t, 32> layerMatrix_{};
    std::vector<Collider*> colliders_; // registration order
    std::vector<Rigidbody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::uint32_t nextId_ = 1;
    bool structureDirty_ = false;
    ContactDelivery contacts_;
    // Around the car whose wheels cast last, while the wheels step; empty at any other time.
    BroadphaseArea wheelArea_;
};

} // namespace tv::physics
