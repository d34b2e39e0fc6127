#pragma once

#include <glm/glm.hpp>

#include <cstdint>

class btBroadphaseInterface;
class btCollisionObject;

namespace tv::physics {

class Rigidbody;
struct RaycastHit;

// The world's ray tests, run on Bullet's broadphase: the nearest collider along a segment on a layer mask.
class RayQuery {
public:
    explicit RayQuery(btBroadphaseInterface& broadphase);

    // How far a ray of up to maxDistance from origin need go: past the far corner of everything in the world
    // there is nothing to hit, and stopping there keeps precision.
    float Reach(glm::vec3 origin, float maxDistance) const;
    // The nearest hit along a unit direction up to length, leaving out triggers unless asked and the
    // `ignore` object; also gives the body the hit collider moves with, if any, when hitBody is given.
    bool Cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
              const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody) const;

private:
    btBroadphaseInterface& broadphase_;
};

} // namespace tv::physics
