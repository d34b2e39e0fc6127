/*
 * Casts rays against the broadphase and turns the nearest hit into a distance, point and normal in
 * world space. Reach cuts an endless ray to a finite length, which Cast needs because it computes
 * the segment's end point. CastWheel takes the same path but searches a cached area that nearby
 * wheels share. Directions must have unit length, or the reported distances would not be world
 * distances.
 */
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
// How far around a wheel's ray the broadphase leaves are gathered for the other wheels of its car.
constexpr float kWheelArea = 3.0f;

} // namespace

RayQuery::RayQuery(btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

float RayQuery::Reach(glm::vec3 origin, float maxDistance) const {
    btVector3 low;
    btVector3 high;
    broadphase_.getBroadphaseAabb(low, high);
    // On each axis this takes the farther of the two bounds, so its length reaches the farthest
    // corner. For a world from -10 to 10 on each axis and an origin at (4, 0, 0), it is (14, 10,
    // 10), about 19.9 long, and the ray stops near 20.9.
    const glm::vec3 far = glm::max(glm::abs(ToGlm(low) - origin), glm::abs(ToGlm(high) - origin));
    return std::min({maxDistance, glm::length(far) + 1.0f, kLongestRay});
}

bool RayQuery::Cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
                    const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody) const {
    return cast(origin, direction, length, mask, hitTriggers, ignore, hit, hitBody, nullptr);
}

bool RayQuery::CastWheel(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask,
                         const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody) {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    // A ray from (0, 1, 0) down to the origin gathers from (-3, -3, -3) to (3, 4, 3). A parallel
    // ray at x = 2 lies inside and reuses the leaves; one at x = 4 gathers again.
    if (!wheelArea_.Holds(low, high)) {
        const btVector3 around(kWheelArea, kWheelArea, kWheelArea);
        wheelArea_.Gather(broadphase_, low - around, high + around);
    }
    return cast(origin, direction, length, mask, false, ignore, hit, hitBody, &wheelArea_);
}

bool RayQuery::cast(glm::vec3 origin, glm::vec3 direction, float length, std::uint32_t mask, bool hitTriggers,
                    const btCollisionObject* ignore, RaycastHit& hit, Rigidbody** hitBody,
                    const BroadphaseArea* area) const {
    // Written this way round, the test also refuses a length that is not a number.
    if (!(length > 0.0f)) {
        return false;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    NearestHit nearest(from, to, mask, hitTriggers, ignore);
    if (area != nullptr) {
        nearest.Walk(*area);
    } else {
        nearest.Walk(broadphase_);
    }
    if (nearest.collider() == nullptr) {
        return false;
    }
    // A fraction of 0.25 on a length of 20 gives a distance of 5. Nothing is written to the
    // outputs before this point, so a miss leaves them as they were.
    hit.distance = nearest.fraction() * length;
    hit.point = origin + direction * hit.distance;
    const glm::vec3 normal = nearest.normal();
    // A zero normal cannot be normalised, so the hit then faces straight back along the ray.
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -direction;
    hit.collider = nearest.collider();
    if (hitBody != nullptr) {
        *hitBody = nearest.body();
    }
    return true;
}

} // namespace tv::physics
