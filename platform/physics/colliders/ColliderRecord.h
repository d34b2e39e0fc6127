#pragma once

#include "platform/physics/world/ProxyInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace tv::physics {

class Collider;
class PhysicsWorld;
class Rigidbody;

// The world's side of one collider while it is in the world: its Bullet shape and object, where it sits in
// its body and what the world last gave Bullet. The world makes it as the collider joins and drops it as the
// collider leaves, clearing the collider's handle to it.
struct ColliderRecord {
    ColliderRecord(PhysicsWorld& inWorld, Collider& of, ColliderRecord*& heldBy, std::uint32_t number);
    ColliderRecord(const ColliderRecord&) = delete;
    ColliderRecord& operator=(const ColliderRecord&) = delete;
    ~ColliderRecord();

    PhysicsWorld& world;
    Collider& collider;
    ColliderRecord*& handle; // the collider's own pointer to this record
    std::uint32_t id;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // only while stand-alone (static or trigger)
    ProxyInfo proxy;
    Rigidbody* body = nullptr;    // the body it is part of, or that it follows as a trigger
    int childIndex = -1;          // its place in the body's compound shape
    glm::vec3 bodyPosition{0.0f}; // the shape's centre in the body object's frame (world units)
    glm::quat bodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float volume = 0.0f;
    bool needsBuild = true;
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale{1.0f};
    int syncedLayer = -1;
    std::uint64_t syncedWorld = 0; // the transform's world change when its pose was last given to Bullet
    std::uint64_t syncedChain = 0; // the newest change up to the body when its place in it was last checked
};

} // namespace tv::physics
