#pragma once

#include "platform/physics/colliders/Collider.h"

namespace tv::physics {

// A box of `size` around `center`, both in the object's local space (scaled with the object).
class BoxCollider final : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 value);
    glm::vec3 size() const { return size_; }
    // Negative or non-finite sizes are refused with an error; the box keeps its size.
    void setSize(glm::vec3 value);

    geometry::Bounds bounds() const override;
    RayResult ExactRay(glm::vec3 from, glm::vec3 to, float& fraction, glm::vec3& normal) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    glm::vec3 localCenter() const override { return center_; }
    float Volume(glm::vec3 scale) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

} // namespace tv::physics
