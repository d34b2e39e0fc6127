#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/geometry/Bounds.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;

namespace tv::physics {

class Rigidbody;
struct ColliderRecord;

// The common base of the shapes an object collides with. A collider moves with the nearest Rigidbody on its
// object or a parent (its attached body); without one it is static. A trigger collider does not push
// anything: it reports what enters, stays in and leaves it. The object's layer decides what it meets (see
// Physics::IgnoreLayerCollision). Switching the collider or its object off takes it out of the world at once.
class Collider : public core::Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value);
    // The nearest live, enabled Rigidbody on this object or a parent, or null.
    Rigidbody* attachedRigidbody() const;
    int layer() const;
    // The world-space box around the shape, from its size, centre and the object's pose and scale.
    virtual geometry::Bounds bounds() const = 0;
    // An exact ray test of the segment from -> to against the shape in its own frame (around its centre,
    // world units, at the scale it was last built with), so wheels read their suspension to the millimetre;
    // Bullet's own convex ray test is iterative and can be centimetres off on large shapes. A ray that starts
    // inside the shape misses.
    enum class RayResult { NotExact, Miss, Hit };
    virtual RayResult ExactRay(glm::vec3 from, glm::vec3 to, float& fraction, glm::vec3& normal) const;

    void OnEnable() override;
    void OnDisable() override;

    // What the world builds the collider from. Bullet's shape, in world units around localCenter(), for an
    // object of this absolute scale; null when the shape has nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) = 0;
    virtual glm::vec3 localCenter() const = 0;
    // The shape's volume at this scale, so a body's automatic centre of mass weighs its colliders.
    virtual float Volume(glm::vec3 scale) const = 0;
    // Triangle meshes are static only; every other shape may move with a body.
    virtual bool CanMoveWithBody() const { return true; }
    glm::vec3 absoluteScale() const;
    // The world's record of this collider while it is in the world, else null.
    ColliderRecord* record() const { return record_; }

protected:
    Collider();

    // Size setters call this so the world rebuilds the shape before the next step or query.
    void ShapeChanged();
    // Sets one of the shape's values and has the world rebuild the shape; a bad value is refused with
    // "<kind> on '<object>': <reason>" in the log, and the collider keeps what it had.
    template <class T> void setShapeValue(T& field, T value, bool bad, const char* kind, const char* reason) {
        if (!refuseShapeValue(bad, kind, reason)) {
            field = value;
            ShapeChanged();
        }
    }
    // The scale the world last built the shape with.
    glm::vec3 shapeScale() const;

private:
    bool refuseShapeValue(bool bad, const char* kind, const char* reason) const;

    bool isTrigger_ = false;
    ColliderRecord* record_ = nullptr;
};

} // namespace tv::physics
