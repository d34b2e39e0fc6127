#include "platform/physics/queries/RayQuery.h"

#include "platform/physics/colliders/Collider.h"
#include "platform/physics/queries/NearestHit.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/world/BulletMath.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace tv::physics {
namespace {

// An infinite ray stops here, or past the far corner of everything in the world, whichever is nearer.
constexpr float kLongestRay = 1e6f;

} // namespace

RayQuery::RayQuery(btBroadphaseInterface& broadphase) : broadphase_(broadphase) {}

float RayQuery::Reach(glm::vec3 origin, float maxDistance) const {
    btVector3 low;
    btVector3 high;
    broadphase_.getBroadphaseAabb(low, high);
    const glm::vec3 far = glm::max(glm::abs(ToGlm(low) - origin), glm::abs(ToGlm(high) - origin));
    return std::min({maxDistance, glm::length(far) + 1.0f, kLongestRay});
}

bool RayQuery::Cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
                    const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody) const {
    if (!(length > 0.0f)) {
        return false;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    NearestHit nearest(from, to, mask, hitTriggers, ignore);
    broadphase_.rayTest(from, to, nearest);
    if (nearest.collider() == nullptr) {
        return false;
    }
    hit.distance = nearest.fraction() * length;
    hit.point = origin + direction * hit.distance;
    const glm::vec3 normal = nearest.normal();
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -direction;
    hit.collider = nearest.collider();
    if (hitBody != nullptr) {
        *hitBody = nearest.body();
    }
    return true;
}

} // namespace tv::physics
