/*
 * Checks how a rigid body responds to gravity, forces, direct state changes and bad input by
 * stepping a small physics world and comparing the result with hand-worked numbers. Each test
 * starts from the fixture's fresh engine, places crates, applies a change and advances in fixed
 * steps of 0.02 s. Gravity is switched off where it would blur the value being measured. The tests
 * at the end pass zero, negative, NaN or infinite values and expect a warning and an unchanged
 * body.
 */
#include "platform/physics/PhysicsFixture.h"

#include "platform/core/time/Time.h"
#include "platform/physics/queries/Physics.h"
#include "support/LogCapture.h"

#include <cmath>

namespace tv::physics {
namespace {

using RigidbodyMotion = PhysicsTest;

TEST_F(RigidbodyMotion, FallsUnderGravityAndComesToRestOnTheGround) {
    ground();
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 5.0f, 0.0f});
    // After 25 steps the crate should be at 5 - 1.275 = 3.725, still clear of the ground, and
    // falling at about 4.9 m/s.
    steps(25);
    // Half a second of free fall from 5 m (semi-implicit Euler at 0.02 s): 5 - g dt^2 n(n+1)/2.
    EXPECT_NEAR(body.transform().position().y, 5.0f - 9.81f * 0.0004f * 325.0f, 0.01f);
    EXPECT_LT(body.velocity().y, -4.0f);

    // The fall takes about one second in all, so these four seconds leave time to settle and fall
    // asleep. A 1 m crate on ground at y = 0 rests with its centre at 0.5.
    steps(200);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.transform().position().x, 0.0f, 0.01f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(RigidbodyMotion, TimeScaleZeroStopsTheWorld) {
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 5.0f, 0.0f});
    body.setVelocity({3.0f, 0.0f, 0.0f});
    steps(5);
    const glm::vec3 before = body.transform().position();
    core::Time::setTimeScale(0.0f);
    steps(50);
    EXPECT_EQ(body.transform().position(), before);
    // The sideways velocity has to survive the pause: the crate moves on in x without being pushed
    // again.
    core::Time::setTimeScale(1.0f);
    steps(5);
    EXPECT_GT(body.transform().position().x, before.x);
}

TEST_F(RigidbodyMotion, ForceModesScaleByMassAndTimeAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // after one 0.02 s step, 2 kg body, push of 4
    };
    // Force divides by mass and multiplies by the step: 4 / 2 * 0.02 = 0.04. Acceleration leaves
    // out the mass (0.08), Impulse leaves out the step (2), and VelocityChange leaves out both
    // (4).
    const Case cases[] = {{ForceMode::Force, 0.04f},
                          {ForceMode::Acceleration, 0.08f},
                          {ForceMode::Impulse, 2.0f},
                          {ForceMode::VelocityChange, 4.0f}};
    float x = 0.0f;
    for (const Case& c : cases) {
        Rigidbody& body = dynamicCrate("Crate", {x, 0.0f, 0.0f}, 2.0f);
        body.setUseGravity(false);
        body.setAngularDrag(0.0f);
        body.AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // Earlier crates stay in the same world and keep moving, so each new one starts 10 m
        // further on to avoid contact.
        x += 10.0f;
    }
}

TEST_F(RigidbodyMotion, RelativeForcesAndTorquesFollowTheBodysAxes) {
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 0.0f, 0.0f}, 3.0f);
    body.setUseGravity(false);
    body.setAngularDrag(0.0f);
    body.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    // A yaw of 90 degrees turns local +z into world +x. VelocityChange ignores the 3 kg mass, so a
    // push of 1 gives exactly 1 m/s.
    body.AddRelativeForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    body.AddRelativeTorque({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
    // The body's local X points along world -Z after the quarter turn.
    EXPECT_NEAR(body.angularVelocity().z, -1.0f, 1e-3f);
}

TEST_F(RigidbodyMotion, CentreOfMassMovesAtRunTimeWithoutMovingTheBody) {
    core::GameObject& object = make("Car");
    object.AddComponent<BoxCollider>().setCenter({0.0f, 1.0f, 0.0f});
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.setUseGravity(false);
    steps(1);
    // The collider is centred one unit above the object's origin, and the body takes its initial
    // centre of mass from there.
    EXPECT_NEAR(body.centerOfMass().y, 1.0f, 1e-5f);

    body.setCenterOfMass({0.0f, -0.8f, 0.2f});
    steps(10);
    EXPECT_EQ(body.centerOfMass(), glm::vec3(0.0f, -0.8f, 0.2f));
    EXPECT_NEAR(glm::length(object.transform().position()), 0.0f, 1e-5f);
    EXPECT_NEAR(body.worldCenterOfMass().y, -0.8f, 1e-5f);

    // A push through the new centre moves without turning; one beside it turns the body.
    body.AddForceAtPosition({0.0f, 0.0f, 10.0f}, body.worldCenterOfMass(), ForceMode::Impulse);
    steps(1);
    EXPECT_LT(glm::length(body.angularVelocity()), 1e-4f);
    // One unit of lever along x with a push along z gives a torque about the y axis, so the turn
    // is looked for there.
    body.AddForceAtPosition({0.0f, 0.0f, 10.0f}, body.worldCenterOfMass() + glm::vec3(1, 0, 0),
                            ForceMode::Impulse);
    steps(1);
    EXPECT_GT(std::abs(body.angularVelocity().y), 0.1f);

    // Drops the value set by hand and returns to the one derived from the collider. It takes
    // effect without a step, and being local it does not depend on how far the pushes moved the
    // body.
    body.ResetCenterOfMass();
    EXPECT_NEAR(body.centerOfMass().y, 1.0f, 1e-5f);
}

TEST_F(RigidbodyMotion, TransformsMovedByGameCodeReachTheBody) {
    ground();
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 0.5f, 0.0f});
    steps(20);
    body.transform().setPosition({4.0f, 10.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(body.transform().position().x, 4.0f, 1e-4f);
    // One step of falling from rest loses only about 0.004, so a height above 9.9 shows that the
    // body was moved to the new place and did not keep its old one.
    EXPECT_GT(body.transform().position().y, 9.9f);
    steps(150);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyMotion, KinematicBodiesIgnoreGravityAndForcesUntilReleased) {
    Rigidbody& body = dynamicCrate("Held", {0.0f, 3.0f, 0.0f});
    body.setIsKinematic(true);
    // This push must be discarded, not stored: if it came back on release, the body would shoot
    // upward at 100 m/s instead of falling.
    body.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::VelocityChange);
    steps(20);
    EXPECT_EQ(body.transform().position(), glm::vec3(0.0f, 3.0f, 0.0f));

    body.MovePosition({2.0f, 3.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(body.transform().position().x, 2.0f, 1e-5f);

    body.setIsKinematic(false);
    // Twenty steps of free fall cover about 0.82 m, from 3 down to 2.18, which is below the limit
    // of 2.5.
    steps(20);
    EXPECT_LT(body.transform().position().y, 2.5f);
}

TEST_F(RigidbodyMotion, FrozenRotationKeepsTheBodyUpright) {
    ground();
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 2.0f, 0.0f});
    body.setFreezeRotation(true);
    // The push acts 0.5 to the side of and 0.5 above the crate's centre, so it would spin a free
    // body about both x and y. The crate also reaches the ground within the 30 steps, and that
    // contact must not tip it either.
    body.AddForceAtPosition({0.0f, 0.0f, 50.0f}, {0.5f, 2.5f, 0.0f}, ForceMode::Impulse);
    steps(30);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_LT(glm::length(body.angularVelocity()), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute value of w is
    // compared; 1 means no rotation.
    EXPECT_NEAR(std::abs(body.transform().rotation().w), 1.0f, 1e-5f);
}

TEST_F(RigidbodyMotion, SleepingBodiesWakeWhenPushed) {
    ground();
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 0.5f, 0.0f});
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    // Checked before any step: the push itself wakes the body, not the next simulation pass.
    EXPECT_FALSE(body.IsSleeping());
    steps(5);
    EXPECT_GT(body.transform().position().y, 0.6f);
}

TEST_F(RigidbodyMotion, AngularSpeedIsCappedAfterEveryStep) {
    Rigidbody& body = dynamicCrate("Spinner", {0.0f, 0.0f, 0.0f});
    body.setUseGravity(false);
    // The starting spin has to lie above the body's maximum, otherwise the cap would have nothing
    // to cut.
    body.setAngularVelocity({0.0f, 50.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(glm::length(body.angularVelocity()), body.maxAngularVelocity(), 1e-3f);
}

TEST_F(RigidbodyMotion, DragSlowsTheBodyByOneOverOnePlusDragTimesStep) {
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 0.0f, 0.0f});
    body.setUseGravity(false);
    body.setDrag(2.0f);
    body.setVelocity({10.0f, 0.0f, 0.0f});
    steps(1);
    // The expected speed is 10 / 1.04 = 9.615. The tolerance is tight enough to tell this from a
    // plain 10 * (1 - 0.04) = 9.6.
    EXPECT_NEAR(body.velocity().x, 10.0f / (1.0f + 2.0f * kStep), 1e-3f);
}

using RigidbodyBadInput = PhysicsTest;

TEST_F(RigidbodyBadInput, MassesThatAreNotPositiveAreRefusedWithAWarning) {
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 0.0f, 0.0f}, 2.0f);
    for (float bad : {0.0f, -5.0f, std::nanf("")}) {
        // A new capture for each value means that every refusal must log its own warning; one left
        // from an earlier pass cannot satisfy the check.
        test::LogCapture log;
        body.setMass(bad);
        EXPECT_FLOAT_EQ(body.mass(), 2.0f);
        EXPECT_TRUE(log.contains("a mass must be more than zero")) << bad;
    }
    steps(5);
    EXPECT_TRUE(std::isfinite(body.transform().position().y));
}

TEST_F(RigidbodyBadInput, ForcesAndVelocitiesThatAreNotNumbersChangeNothing) {
    Rigidbody& body = dynamicCrate("Crate", {0.0f, 0.0f, 0.0f});
    body.setUseGravity(false);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    test::LogCapture log;
    body.AddForce({nan, 0.0f, 0.0f});
    body.AddForce({0.0f, inf, 0.0f}, ForceMode::Impulse);
    body.AddTorque({0.0f, nan, 0.0f});
    // The force is finite and only the point is not; the call must still be dropped as a whole,
    // with no part of the push reaching the velocity.
    body.AddForceAtPosition({1.0f, 0.0f, 0.0f}, {nan, 0.0f, 0.0f});
    body.setVelocity({nan, 0.0f, 0.0f});
    body.setCenterOfMass({0.0f, inf, 0.0f});
    steps(3);
    // One warning for each of the six calls above, infinities included. With gravity off, nothing
    // else can move the body, so the state is compared exactly with zero.
    EXPECT_EQ(log.count("not a number"), 6);
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body.transform().position(), glm::vec3(0.0f));
}

} // namespace
} // namespace tv::physics
