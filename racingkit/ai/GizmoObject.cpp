/*
 * Builds the description of a marker from the object's transform and returns it without drawing.
 */
#include "racingkit/ai/GizmoObject.h"

#include "platform/core/objects/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tv {
namespace {

constexpr float kRayLength = 2.0f;

} // namespace

GizmoObject::Drawing GizmoObject::OnDrawGizmos() const {
    const core::Transform& self = transform();
    Drawing drawing;
    drawing.color = GizmoColor;
    drawing.rayFrom = self.position();
    drawing.ray = self.forward() * kRayLength;
    // Read from the right, the product scales, then rotates, then moves. With GizmoSize 2, a cube
    // of size 2 in this frame spans 4 world units.
    drawing.matrix = glm::translate(glm::mat4(1.0f), self.position()) * glm::mat4_cast(self.rotation()) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(GizmoSize));
    drawing.cubeSize = glm::vec3(GizmoSize);
    return drawing;
}

} // namespace tv
