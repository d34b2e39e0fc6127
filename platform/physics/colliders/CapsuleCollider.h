#pragma once

#include "platform/physics/colliders/Collider.h"

namespace tv::physics {

// A capsule of total `height` (end to end, caps included) and `radius` around `center`, its long axis along
// the object's local X (direction 0), Y (1, the default) or Z (2).
class CapsuleCollider final : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 value);
    float radius() const { return radius_; }
    void setRadius(float value);
    float height() const { return height_; }
    void setHeight(float value);
    int direction() const { return direction_; }
    // Anything but 0, 1 or 2 is refused with an error.
    void setDirection(int axis);

    geometry::Bounds bounds() const override;
    RayResult ExactRay(glm::vec3 from, glm::vec3 to, float& fraction, glm::vec3& normal) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    glm::vec3 localCenter() const override { return center_; }
    float Volume(glm::vec3 scale) const override;

private:
    // The scaled radius and the scaled length of the straight part between the caps.
    std::pair<float, float> scaledRadiusAndSpan(glm::vec3 scale) const;

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace tv::physics
