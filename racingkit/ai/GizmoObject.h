#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"

#include <glm/glm.hpp>

namespace tv {

// An editor-only marker on a kit object: a short ray along its forward direction and a cube on it. Nothing
// is drawn while the game runs; OnDrawGizmos says what an editor view would draw.
class GizmoObject : public core::Behaviour {
public:
    core::Color GizmoColor = core::Color::white();
    float GizmoSize = 1.0f;

    struct Drawing {
        core::Color color;
        glm::vec3 rayFrom{0.0f};
        glm::vec3 ray{0.0f}; // direction times length
        // The drawing matrix for the cube: the object's position and rotation, scaled by GizmoSize.
        glm::mat4 matrix{1.0f};
        glm::vec3 cubeCenter{0.0f}; // in the matrix's frame
        glm::vec3 cubeSize{0.0f};   // in the matrix's frame, so GizmoSize squared in world units
    };

    Drawing OnDrawGizmos() const;
};

} // namespace tv
