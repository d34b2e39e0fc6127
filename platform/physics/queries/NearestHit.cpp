/*
 * Finds the nearest collider along a segment by walking Bullet's broadphase trees, or a list of
 * leaves gathered earlier, and testing the objects whose boxes the segment meets. Each leaf goes
 * to process, which filters the object and passes its collider, or each child of a compound, to
 * test. That gets a fraction from the collider's own exact ray or from Bullet, and keep stores it
 * if it is nearer. The stored fraction in turn shortens the search among still objects. An
 * instance serves one segment, as the best hit is never reset.
 */
#include "platform/physics/queries/NearestHit.h"

#include "platform/physics/colliders/Collider.h"
#include "platform/physics/queries/BroadphaseArea.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/ProxyInfo.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <vector>

namespace tv::physics {

NearestHit::NearestHit(btVector3 from, btVector3 to, std::uint32_t mask, bool hitTriggers,
                       const btCollisionObject* ignore)
    : from_(from), to_(to), mask_(mask), hitTriggers_(hitTriggers), ignore_(ignore) {
    const btVector3 along = to - from;
    const btVector3 unit = along.normalized();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis the ray does not move along gets a huge inverse in place of a division by zero.
        m_rayDirectionInverse[axis] = unit[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / unit[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1u : 0u;
    }
    // The inverses come from the unit direction, so box distances are in world units and this
    // limit is the segment's length. Hit fractions run 0..1 and must be scaled by it before the
    // two are compared.
    m_lambda_max = unit.dot(along);
}

bool NearestHit::process(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const ProxyInfo* info = ProxyInfo::Of(object);
    if (object == ignore_ || info == nullptr || (info->trigger && !hitTriggers_) ||
        (info->layers & mask_) == 0) {
        return true;
    }
    if (info->children != nullptr) {
        const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
        // Child shapes and colliders are matched by index; the smaller count keeps both lookups in
        // range.
        const int count = std::min(compound->getNumChildShapes(), static_cast<int>(info->children->size()));
        for (int i = 0; i < count; ++i) {
            test(*(*info->children)[static_cast<std::size_t>(i)], info->body,
                 object->getWorldTransform() * compound->getChildTransform(i), nullptr);
        }
    } else if (info->collider != nullptr) {
        test(*info->collider, info->body, object->getWorldTransform(), object);
    }
    // The result does not steer the search: both walks ignore it and go on to the next leaf.
    return true;
}

void NearestHit::Walk(const btDbvtBroadphase& broadphase) {
    walk(broadphase.m_sets[0].m_root, false);
    walk(broadphase.m_sets[1].m_root, true);
}

void NearestHit::Walk(const BroadphaseArea& area) {
    for (const BroadphaseArea::Leaf& leaf : area.leaves()) {
        const btVector3 bounds[2] = {leaf.node->volume.Mins(), leaf.node->volume.Maxs()};
        btScalar entry = 1.0f;
        if (btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0.0f,
                       leaf.still ? reach() : m_lambda_max)) {
            process(static_cast<const btBroadphaseProxy*>(leaf.node->data));
        }
    }
}

void NearestHit::walk(const btDbvtNode* root, bool stopAtNearest) {
    if (root == nullptr) {
        return;
    }
    // The stack keeps its storage between rays and is shared by all searches on a thread, so
    // nothing called from process may start another walk: it would clear the nodes still waiting
    // here.
    thread_local std::vector<const btDbvtNode*> stack;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        btScalar entry = 1.0f;
        if (!btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0.0f,
                        stopAtNearest ? reach() : m_lambda_max)) {
            continue;
        }
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else {
            process(static_cast<const btBroadphaseProxy*>(node->data));
        }
    }
}

btScalar NearestHit::reach() const {
    constexpr btScalar kSlack = 1e-3f;
    // With a length of 100 and a hit at 0.25, boxes entered beyond about 25.001 are skipped.
    return collider_ == nullptr ? m_lambda_max
                                : std::min(m_lambda_max, fraction_ * m_lambda_max * (1.0f + 1e-5f) + kSlack);
}

void NearestHit::test(Collider& candidate, Rigidbody* body, const btTransform& frame,
                      btCollisionObject* object) {
    // The check in process covers the object's combined layer bits; a compound's children can be
    // on different layers, so each is checked by itself.
    if ((ProxyInfo::LayerBit(candidate.layer()) & mask_) == 0) {
        return;
    }
    const btTransform back = frame.inverse();
    float fraction = 0.0f;
    glm::vec3 local(0.0f);
    // Moving both ends into the collider's frame leaves the fraction along the segment unchanged,
    // so it needs no conversion. The normal is a direction and is turned back by the basis alone.
    switch (candidate.ExactRay(ToGlm(back * from_), ToGlm(back * to_), fraction, local)) {
    case Collider::RayResult::Hit:
        keep(candidate, body, fraction, ToGlm(frame.getBasis() * ToBullet(local)));
        return;
    case Collider::RayResult::Miss:
        return;
    case Collider::RayResult::NotExact:
        break;
    }
    if (object == nullptr) {
        return;
    }
    btCollisionWorld::ClosestRayResultCallback bullet(from_, to_);
    // Starting from the best fraction so far lets Bullet discard farther triangles early.
    bullet.m_closestHitFraction = fraction_;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                    btTransform(btQuaternion::getIdentity(), to_), object,
                                    object->getCollisionShape(), frame, bullet);
    if (bullet.hasHit()) {
        keep(candidate, body, bullet.m_closestHitFraction, ToGlm(bullet.m_hitNormalWorld));
    }
}

void NearestHit::keep(Collider& candidate, Rigidbody* body, float fraction, glm::vec3 normal) {
    // The comparison is strict, so the first of equally near hits stays, and a hit at exactly 1,
    // the segment's far end, is not kept.
    if (fraction < fraction_) {
        fraction_ = fraction;
        normal_ = normal;
        collider_ = &candidate;
        body_ = body;
    }
}

} // namespace tv::physics
