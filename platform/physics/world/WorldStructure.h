#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

class btDiscreteDynamicsWorld;

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::physics {

class LayerMatrix;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;

// How the world's records become Bullet objects and leave them again: a collider as a stand-alone object
// (static or trigger) or as a child of its body's compound shape, a body as Bullet's rigid body, and the
// proxies the pair filter, the contact scan and the queries read. It also keeps whether the structure has
// changed since it was last brought up to date.
class WorldStructure {
public:
    WorldStructure(btDiscreteDynamicsWorld& world, const LayerMatrix& layers, const glm::vec3& gravity);

    bool dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    void MarkBuilt() { dirty_ = false; }

    // Puts the collider where it belongs for `owner` (its body, or null): into the body's compound, or out
    // on its own; nothing when it is already there and unchanged.
    void Attach(ColliderRecord& collider, Rigidbody* owner);
    void Detach(ColliderRecord& collider);
    // Takes a stand-alone collider out of Bullet and back in, so its proxy and pairs are found afresh.
    void Readd(ColliderRecord& collider);
    // Builds the body's compound from its colliders and puts it in Bullet at its object's pose.
    void RebuildBody(BodyRecord& body);
    void AddBody(BodyRecord& body);
    void RemoveBody(BodyRecord& body);
    void FillProxy(BodyRecord& body);
    // Places the body's Bullet pose at the object's pose; a kinematic move keeps the old pose as the start
    // of the step's motion.
    void Teleport(BodyRecord& body, glm::vec3 position, glm::quat rotation, bool moveKinematically);

    // The newest local change on the way from a collider's transform up to its body's (that one left out),
    // or nothing when the body's transform is not above it.
    static std::optional<std::uint64_t> ChainChange(const core::Transform& from, const core::Transform& body);

private:
    void buildStandalone(ColliderRecord& collider, Rigidbody* owner);
    void fillProxy(ColliderRecord& collider, Rigidbody* owner);

    btDiscreteDynamicsWorld& world_;
    const LayerMatrix& layers_;
    const glm::vec3& gravity_;
    bool dirty_ = false;
};

} // namespace tv::physics
