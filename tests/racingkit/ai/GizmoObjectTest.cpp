/*
 * Places an object at a known point, gives it a quarter turn and checks that the gizmo's ray and
 * cube, read from one returned Drawing, match that pose.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "racingkit/ai/GizmoObject.h"

#include <cmath>

namespace tv {
namespace {

using GizmoObjectTest = test::EngineFixture;

TEST_F(GizmoObjectTest, DrawsAForwardRayAndACubeOfSizeSquared) {
    auto& marker = make("marker");
    marker.transform().setPosition({1.0f, 2.0f, 3.0f});
    // A yaw of 90 degrees turns forward from +Z to +X, so with size 2 the ray must be (2, 0, 0).
    marker.transform().setRotation(core::Transform::Euler({0.0f, 90.0f, 0.0f}));
    auto& gizmo = marker.AddComponent<GizmoObject>();
    EXPECT_EQ(gizmo.GizmoColor, core::Color::white());
    gizmo.GizmoSize = 2.0f;

    const GizmoObject::Drawing drawing = gizmo.OnDrawGizmos();
    EXPECT_EQ(drawing.rayFrom, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(glm::distance(drawing.ray, glm::vec3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    // Opposite corners go through the matrix, so only the final cube counts. Size 2 squared gives
    // a side of 4 and a diagonal of 4 * sqrt(3).
    const glm::vec4 low = drawing.matrix * glm::vec4(drawing.cubeCenter - drawing.cubeSize * 0.5f, 1.0f);
    const glm::vec4 high = drawing.matrix * glm::vec4(drawing.cubeCenter + drawing.cubeSize * 0.5f, 1.0f);
    EXPECT_NEAR(glm::distance(glm::vec3(low), glm::vec3(high)), 4.0f * std::sqrt(3.0f), 1e-4f);
    EXPECT_NEAR(glm::distance((glm::vec3(low) + glm::vec3(high)) * 0.5f, drawing.rayFrom), 0.0f, 1e-5f);
}

} // namespace
} // namespace tv
