#pragma once

#include "platform/physics/bodies/RigidbodyConstraints.h"
#include "platform/physics/world/ProxyInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;

namespace tv::physics {

class Collider;
class PhysicsWorld;
class Rigidbody;

// The world's side of one Rigidbody while it is in the world: its Bullet body and compound shape, the
// colliders that make it up and what the world last gave Bullet. The world makes it as the body joins and
// drops it as the body leaves, clearing the body's handle to it.
struct BodyRecord {
    BodyRecord(PhysicsWorld& inWorld, Rigidbody& of, BodyRecord*& heldBy, std::uint32_t number);
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;
    ~BodyRecord();

    // The Bullet body's settings that follow the Rigidbody's own; nothing happens before it is built.
    void applyDamping(float drag, float angularDrag, float step);
    void applyConstraints(RigidbodyConstraints constraints);
    void applyGravity(bool useGravity, glm::vec3 worldGravity);

    PhysicsWorld& world;
    Rigidbody& body;
    BodyRecord*& handle; // the body's own pointer to this record
    std::uint32_t id;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders; // the compound's children, in order
    ProxyInfo proxy;
    bool needsBuild = true;
    bool awake = true; // awake after the last step, so the step it fell asleep in is still written back
    int wheelCount = 0;
    float dampingStep = 0.0f;
    glm::vec3 preStepVelocity{0.0f};
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace tv::physics
