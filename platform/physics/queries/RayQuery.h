#pragma once

#include "platform/physics/queries/BroadphaseArea.h"

#include <glm/glm.hpp>

#include <cstdint>

class btCollisionObject;

namespace tv::physics {

class Rigidbody;
struct RaycastHit;

// The world's ray tests, run on Bullet's broadphase: the nearest collider along a segment on a layer mask.
class RayQuery {
public:
    explicit RayQuery(btDbvtBroadphase& broadphase);

    // How far a ray of up to maxDistance from origin need go: past the far corner of everything in the world
    // there is nothing to hit, and stopping there keeps precision.
    float Reach(glm::vec3 origin, float maxDistance) const;
    // The nearest hit along a unit direction up to length, leaving out triggers unless asked and the
    // `ignore` object; also gives the body the hit collider moves with, if any, when hitBody is given.
    bool Cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
              const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody) const;
    // As Cast without triggers, for a wheel's ray while the wheels step. Nothing moves in the broadphase
    // then, so the leaves gathered around one wheel's ray serve every later ray that lies among them: the
    // other wheels of its car.
    bool CastWheel(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask,
                   const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody);
    // Lets go of the gathered leaves: the wheels have stepped, or the broadphase is about to change.
    void ForgetWheelArea() { wheelArea_.Clear(); }

private:
    bool cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
              const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody,
              const BroadphaseArea* area) const;

    btDbvtBroadphase& broadphase_;
    // Around the wheel that cast last, while the wheels step; empty at any other time.
    BroadphaseArea wheelArea_;
};

} // namespace tv::physics
