/*
 * Checks the conventions and arithmetic of transforms: axes, angle order, parenting and turning
 * about a point. The tests set poses on objects made by the fixture and compare the world or local
 * result within a tolerance. Rotations are compared through the absolute dot product, since a
 * quaternion and its negative stand for the same rotation. Two tests cover parents that must be
 * refused.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/Transform.h"

namespace tv::core {
namespace {

// The tolerance is absolute and applies to each axis by itself; it absorbs the rounding of float
// trigonometry.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using Transforms = test::EngineFixture;

TEST_F(Transforms, AxesAreYUpZForwardXRight) {
    Transform& t = make("t").transform();
    ExpectNear(t.forward(), {0, 0, 1});
    t.setEulerAngles({0, 90, 0}); // a positive yaw turns to the right
    ExpectNear(t.forward(), {1, 0, 0});
    t.setEulerAngles({90, 0, 0}); // a positive pitch points the nose down
    ExpectNear(t.forward(), {0, -1, 0});
    t.setEulerAngles({0, 0, 90});
    ExpectNear(t.right(), {0, 1, 0});
}

TEST_F(Transforms, EulerAnglesApplyZThenXThenY) {
    const glm::quat q = Transform::Euler({30, 45, 60});
    // A quaternion product applies its right-hand factor first, so this turns about Z, then X,
    // then Y.
    const glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
}

TEST_F(Transforms, EulerRoundTripsIntoTheZeroTo360Range) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    for (const Case& c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                          Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 180, 0}, {45, 180, 0}}}) {
        // Compared in degrees after a trip through a quaternion, so the tolerance is wider.
        // Negative angles come back a turn higher: -10 becomes 350.
        ExpectNear(Transform::ToEuler(Transform::Euler(c.in)), c.out, 1e-2f);
    }
    // Straight down: yaw and roll share an axis, so the roll folds into yaw.
    const glm::quat down = Transform::Euler({90, 30, 0});
    // Several angle triples describe this pose, so the rotation rebuilt from the angles is
    // compared and not the angles themselves.
    EXPECT_NEAR(std::abs(glm::dot(Transform::Euler(Transform::ToEuler(down)), down)), 1.0f, 1e-4f);
}

TEST_F(Transforms, ParentingKeepsOrResetsTheWorldPose) {
    Transform& parent = make("p").transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Transform& child = make("c").transform();
    child.setPosition({10, 0, 5});
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {10, 0, 5});
    // The parent is scaled by 2, so keeping the world size of 1 means the child's local scale has
    // become 0.5.
    ExpectNear(child.lossyScale(), {1, 1, 1});
    // The world offset is (0, 0, 5). Under a yaw of 90 the parent's X axis points to world -Z,
    // which gives -5 along it, and dividing by the scale of 2 gives -2.5.
    ExpectNear(child.localPosition(), {-2.5f, 0, 0});
    // With false the local values are kept as they are, and without a parent they become the world
    // pose.
    child.SetParent(nullptr, false);
    ExpectNear(child.position(), {-2.5f, 0, 0});
    // Scale, then turn, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, ParentCannotBecomeItsOwnDescendant) {
    Transform& a = make("a").transform();
    Transform& b = make("b").transform();
    b.SetParent(&a);
    // This would close a loop, so the call changes nothing: a stays a root and b stays its child.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.Find("b"), &b);
}

TEST_F(Transforms, ADestroyedObjectTakesNoNewChildren) {
    test::LogCapture log;
    GameObject& parent = make("parent");
    Transform& child = make("child").transform();
    child.setPosition({1, 2, 3});
    Destroy(&parent);
    // Destroy has only marked the parent; it is freed in the step below, so its transform can
    // still be passed here.
    child.SetParent(&parent.transform());
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(log.containsError("destroyed"));
    step(); // the parent is freed; the child lives on where it was
    ASSERT_EQ(engine.objects().size(), 1u);
    ExpectNear(child.position(), {1, 2, 3});
}

TEST_F(Transforms, LookAtAndRotateAround) {
    Transform& t = make("t").transform();
    t.LookAt({0, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    t.setPosition({5, 0, 0});
    t.setRotation(glm::quat(1, 0, 0, 0));
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A quarter turn about Y takes +X to -Z. The object turns as well as travels, so its forward
    // goes from +Z to +X.
    ExpectNear(t.position(), {0, 0, -5});
    ExpectNear(t.forward(), {1, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 0, 0}, 90); // no axis: nothing moves
    ExpectNear(t.position(), {0, 0, -5});
}

} // namespace
} // namespace tv::core
