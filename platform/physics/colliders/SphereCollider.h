#pragma once

#include "platform/physics/colliders/Collider.h"

namespace tv::physics {

// A ball of `radius` around `center`; the radius scales with the object's largest scale axis.
class SphereCollider final : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 value);
    float radius() const { return radius_; }
    // A negative or non-finite radius is refused with an error; the ball keeps its radius.
    void setRadius(float value);

    geometry::Bounds bounds() const override;
    RayResult ExactRay(glm::vec3 from, glm::vec3 to, float& fraction, glm::vec3& normal) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    glm::vec3 localCenter() const override { return center_; }
    float Volume(glm::vec3 scale) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

} // namespace tv::physics
