/*
 * Turns a collision into a force from 0 to 1 and moves nearby mesh vertices by it. Start picks the
 * meshes and squares the range. OnCollisionEnter filters the hit, scales it through forceOf and
 * passes it to OnMeshForce, which rewrites the meshes with dentOffset giving the move of each
 * vertex. Start has to run first, since the mesh list begins empty and the squared range at 0. A
 * direct call to OnMeshForce skips the collision filters.
 */
#include "racingkit/vehicle/VehicleDamage.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/contacts/Collision.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace tv {
namespace {

constexpr float kMinLength = 0.00001f;
// Hits closer than this to the car's pivot are taken for contacts from inside the car and ignored.
constexpr float kMinPivotDistance = 1.0f;
// The crash sound's volume is the hit's strength over this.
constexpr float kStrengthForFullVolume = 25.0f;

// A vector shorter than kMinLength comes back as zero, so a length of 0 is not divided by.
glm::vec3 normalizedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length < kMinLength ? glm::vec3(0.0f) : v / length;
}

// Turns `from` toward `to` by the share t of the angle between them, with the length blended alike; falls
// back to a straight blend when either has no direction.
glm::vec3 slerpVectors(glm::vec3 from, glm::vec3 to, float t) {
    t = core::Mathf::Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kMinLength || toLength < kMinLength) {
        return from + (to - from) * t;
    }
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < kMinLength) {
        if (cosine > 0.0f) {
            return from + (to - from) * t;
        }
        // Opposite directions: any axis across `from` will do.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    const float angle = std::acos(cosine) * t;
    const glm::vec3 direction = glm::angleAxis(angle, glm::normalize(axis)) * a;
    // Halfway between lengths 1 and 3 at a right angle, the result has length 2 and lies at 45
    // degrees.
    return direction * (fromLength + (toLength - fromLength) * t);
}

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void VehicleDamage::Start() {
    meshfilters = optionalMeshList;
    if (meshfilters.empty()) {
        for (render::MeshFilter* filter : gameObject().GetComponentsInChildren<render::MeshFilter>()) {
            meshfilters.emplace_back(filter);
        }
    }
    // Squared once for comparison with squared distances; a later change to demolutionRange has no
    // effect until Start runs again.
    sqrDemRange = demolutionRange * demolutionRange;
    if (!(maxCollisionStrength > 0.0f)) {
        core::Debug::LogError("VehicleDamage on " + gameObject().name +
                              ": maxCollisionStrength must be above 0; hits will not dent");
    }
}

void VehicleDamage::OnCollisionEnter(const physics::Collision& collision) {
    glm::vec3 v = collision.relativeVelocity;
    v.y *= YforceDamp;
    if (collision.contacts.empty()) {
        return;
    }
    const physics::ContactPoint& contact = collision.contacts.front();
    colPointToMe = transform().position() - contact.point;
    // Only the part of the hit that faces the pivot counts: a speed of 20 gives 20 with the normal
    // pointing straight at the pivot, and 10 at 60 degrees to it. A normal facing away gives a
    // negative strength, which forceOf turns into 0. Both fields are kept even if the hit is then
    // ignored.
    colStrength = glm::length(v) * glm::dot(contact.normal, normalizedOrZero(colPointToMe));
    if (glm::length(colPointToMe) <= kMinPivotDistance) {
        return;
    }
    if (crashSound) {
        // A hit during the crash sound is dropped whole, dent included.
        if (crashSound->isPlaying()) {
            return;
        }
        crashSound->Play();
        crashSound->setVolume(colStrength / kStrengthForFullVolume);
    }
    OnMeshForce(contact.point, forceOf(colStrength));
}

// With the default maximum of 50, a strength of 20 gives 0.4, and 50 or more gives 1.
float VehicleDamage::forceOf(float strength) const {
    if (!(maxCollisionStrength > 0.0f)) {
        return 0.0f;
    }
    return core::Mathf::Clamp01(strength / maxCollisionStrength);
}

void VehicleDamage::OnMeshForce(glm::vec4 originPosAndForce) {
    OnMeshForce(glm::vec3(originPosAndForce), originPosAndForce.w);
}

void VehicleDamage::OnMeshForce(glm::vec3 o, float force) {
    // Checked before any mesh is touched, so a bad call leaves them all as they were.
    if (!finite(o) || !std::isfinite(force)) {
        core::Debug::LogError("VehicleDamage on " + gameObject().name +
                              ": a dent needs a finite point and force");
        return;
    }
    force = core::Mathf::Clamp01(force);
    for (const core::Ref<render::MeshFilter>& holder : meshfilters) {
        if (!holder) {
            continue;
        }
        const std::shared_ptr<geometry::Mesh>& mesh = holder->mesh();
        std::vector<glm::vec3> vertices = mesh->vertices();
        for (glm::vec3& q : vertices) {
            q += dentOffset(holder->transform(), q, o, force);
        }
        mesh->setVertices(std::move(vertices));
        mesh->RecalculateBounds();
    }
}

glm::vec3 VehicleDamage::dentOffset(const core::Transform& meshTransform, glm::vec3 q, glm::vec3 o,
                                    float force) const {
    // The scale is the damage object's own, as the kit's cars carry their scale on the root.
    const glm::vec3 s = q * transform().localScale();
    const glm::vec3 w = meshTransform.position() + meshTransform.rotation() * s;
    const glm::vec3 d = w - o;
    const float sqrDistance = glm::dot(d, d);
    // Written as a negation so that a NaN distance gives no dent; a range of 0 also leaves here,
    // before the division by it.
    if (!(sqrDistance < sqrDemRange)) {
        return glm::vec3(0.0f);
    }
    glm::vec3 c = transform().position() - w;
    c.y = 0.0f;
    // The push fades with the square of the distance: at a range of 0.5, a vertex 0.25 away has a
    // fall of 0.0625 / 0.25 = 0.25 and keeps three quarters of the full move.
    const float fall = core::Mathf::Clamp01(sqrDistance / sqrDemRange);
    const float moveDelta = force * (1.0f - fall) * maxMoveDelta;
    // A vertex exactly on the contact point has no direction of its own, so with
    // impactDirManipulator at 0 it stays put.
    const glm::vec3 dir = normalizedOrZero(slerpVectors(d, c, impactDirManipulator));
    return glm::inverse(transform().rotation()) * (dir * moveDelta);
}

} // namespace tv
