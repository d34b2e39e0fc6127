#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>

#include <cstdint>

class btCollisionObject;

namespace tv::physics {

class BroadphaseArea;
class Collider;
class Rigidbody;

// The nearest hit along a segment among the objects whose boxes Bullet's broadphase finds on it. Boxes, balls
// and capsules are tested exactly (Bullet's own convex ray test is iterative, slower and can be centimetres
// off on large shapes); triangle meshes go through Bullet's triangle ray test. Skips one object (a car's own
// body), colliders off the layer mask and, if asked, triggers.
class NearestHit final : public btBroadphaseRayCallback {
public:
    NearestHit(btVector3 from, btVector3 to, std::uint32_t mask, bool hitTriggers,
               const btCollisionObject* ignore);

    bool process(const btBroadphaseProxy* proxy) override;
    // Finds the nearest hit in the broadphase. It walks the segment as Bullet's own ray test does (the tree
    // of moving objects, then that of still ones, each depth first, second child first), so of equally near
    // hits the same one is kept; but in the tree of still objects, whose boxes are current and hold their
    // shapes with a margin, a box the segment enters beyond the nearest hit so far is not opened: nothing in
    // it could be nearer. A long ray across the town opens a fraction of the tree.
    void Walk(const btDbvtBroadphase& broadphase);
    // The same search among the leaves of an area that holds the whole segment.
    void Walk(const BroadphaseArea& area);

    Collider* collider() const { return collider_; }
    // The body the hit collider moves with, or null.
    Rigidbody* body() const { return body_; }
    // How far along the segment, 0..1.
    float fraction() const { return fraction_; }
    glm::vec3 normal() const { return normal_; }

private:
    void walk(const btDbvtNode* root, bool stopAtNearest);
    // How far along the segment a box must be entered for a hit in it to be nearer than the nearest so far,
    // with a slack well below the boxes' margin for rounding.
    btScalar reach() const;
    void test(Collider& candidate, Rigidbody* body, const btTransform& frame, btCollisionObject* object);
    void keep(Collider& candidate, Rigidbody* body, float fraction, glm::vec3 normal);

    btVector3 from_;
    btVector3 to_;
    std::uint32_t mask_;
    bool hitTriggers_;
    const btCollisionObject* ignore_;
    float fraction_ = 1.0f;
    glm::vec3 normal_{0.0f};
    Collider* collider_ = nullptr;
    Rigidbody* body_ = nullptr;
};

} // namespace tv::physics
