/*
 * Tests four camera scripts on a bare camera and target: fixed-offset follow, orbit by dragging,
 * smoothed follow and mouse look. Input is set directly on the input state, and frames are stepped
 * one or many at a time at sixty a second. The fixture's helpers turn the camera's pose into a
 * position, a measure of how well it faces a point, and signed angles. The scripts that need a
 * target must leave the camera where it is until they have one.
 */
#include "support/EngineFixture.h"

#include "game/cameras/CameraFollow.h"
#include "game/cameras/OrbitCam.h"
#include "game/cameras/SmoothFollowCSharp.h"
#include "game/cameras/SmoothMouseLook.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/input/InputState.h"
#include "platform/physics/bodies/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

namespace tv {
namespace {

using core::Mathf;

class FreeCamera : public test::EngineFixture {
protected:
    core::GameObject& target = make("target");
    core::GameObject& camera = make("camera");
    input::InputState& input = engine.system<input::InputState>();

    glm::vec3 at() const { return camera.transform().position(); }
    // The cosine between the view direction and the direction to the point: 1 means looking
    // straight at it, 0 means it lies off to the side.
    float facing(glm::vec3 point) const {
        return glm::dot(camera.transform().forward(), glm::normalize(point - at()));
    }
    // Measuring from 0 gives a signed angle, so 350 degrees reads as -10 and can be compared with
    // small negative turns.
    float yaw() const { return Mathf::DeltaAngle(0.0f, camera.transform().eulerAngles().y); }
    float pitch() const { return Mathf::DeltaAngle(0.0f, camera.transform().eulerAngles().x); }
};

TEST_F(FreeCamera, FollowKeepsTheOffsetAndLooksAtTheTargetAndHoldsStillWithoutOne) {
    auto& follow = camera.AddComponent<CameraFollow>();
    follow.offset = {0.0f, 3.0f, -6.0f};
    camera.transform().setPosition({7.0f, 7.0f, 7.0f});
    step();
    EXPECT_EQ(at(), glm::vec3(7.0f)) << "no target: nothing moves";

    follow.target = &target.transform();
    target.transform().setPosition({10.0f, 0.0f, 20.0f});
    step();
    // Target plus offset: (10, 0, 20) + (0, 3, -6) = (10, 3, 14).
    EXPECT_EQ(at(), glm::vec3(10.0f, 3.0f, 14.0f));
    EXPECT_NEAR(facing(target.transform().position()), 1.0f, 1e-5f);
}

// The orbit camera with its rigid body, dragged by the primary button.
class OrbitDrag : public FreeCamera {
protected:
    OrbitCam* orbit = nullptr;

    void SetUp() override {
        // Without gravity the body doesn't pull the camera down between frames.
        camera.AddComponent<physics::Rigidbody>().setUseGravity(false);
        orbit = &camera.AddComponent<OrbitCam>();
        orbit->target = &target.transform();
        target.transform().setPosition({0.0f, 1.0f, 0.0f});
    }
    void drag(float x, float y) {
        // Button and axes keep these values over later steps until release() clears them, so one
        // call drags for as long as the test steps.
        input.PressMouseButton(0);
        input.SetAxis("Mouse X", x);
        input.SetAxis("Mouse Y", y);
    }
    void release() {
        input.ReleaseMouseButton(0);
        input.ClearAxis("Mouse X");
        input.ClearAxis("Mouse Y");
    }
};

TEST_F(OrbitDrag, StartsFromTheCamerasOwnAnglesAtItsDistanceAndFreezesTheBodysRotation) {
    // The angles are set before the first step because that is when the orbit takes them over as
    // its start.
    camera.transform().setEulerAngles({-10.0f, 30.0f, 0.0f});
    step();
    EXPECT_TRUE(camera.GetComponent<physics::Rigidbody>()->freezeRotation());
    EXPECT_NEAR(orbit->rotationXAxis, -10.0f, 1e-3f) << "a slight upward tilt is kept, not flipped down";
    EXPECT_NEAR(orbit->rotationYAxis, 30.0f, 1e-3f);
    EXPECT_NEAR(glm::length(at() - target.transform().position()), 5.0f, 1e-4f);
    EXPECT_NEAR(facing(target.transform().position()), 1.0f, 1e-4f);
}

TEST_F(OrbitDrag, PitchStopsAtTheLowerLimitWhileYawHasNone) {
    step();
    drag(10.0f, 10.0f); // 24 degrees per frame of both
    // Thirty frames at that rate go far beyond the pitch limit and a full turn of yaw, so a
    // missing clamp or an unwanted wrap would show.
    step(30);
    EXPECT_FLOAT_EQ(orbit->rotationXAxis, -20.0f);
    EXPECT_NEAR(pitch(), -20.0f, 1e-2f);
    EXPECT_GT(orbit->rotationYAxis, 360.0f) << "yaw winds on past a full turn";
    EXPECT_NEAR(glm::length(at() - target.transform().position()), 5.0f, 1e-4f) << "distance never changes";
}

TEST_F(OrbitDrag, AfterReleaseTheTurnLosesAThirtiethPerFrameAtSixtyFramesPerSecond) {
    step();
    drag(1.0f, 0.0f);
    step();
    release();
    // One frame without input comes first, so the loop compares velocities that nothing but
    // damping has changed.
    step();
    for (int i = 0; i < 10; ++i) {
        const float before = orbit->velocityX;
        const float yawBefore = orbit->rotationYAxis;
        step();
        ASSERT_NEAR(orbit->velocityX / before, 1.0f - 2.0f / 60.0f, 1e-5f) << "frame " << i;
        // The turn equals the velocity from before the step, so a frame turns first and is damped
        // afterwards.
        ASSERT_NEAR(orbit->rotationYAxis - yawBefore, before, 1e-4f) << "still turning after the release";
    }
}

TEST_F(OrbitDrag, WithoutATargetNothingMovesAndTheDragIsNotTaken) {
    orbit->target = nullptr;
    camera.transform().setPosition({1.0f, 2.0f, 3.0f});
    step();
    drag(5.0f, 5.0f);
    step(5);
    EXPECT_EQ(at(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(orbit->velocityX, 0.0f);
}

TEST_F(FreeCamera, SmoothFollowTurnsTheShortWayAndEasesIntoTheHeight) {
    auto& follow = camera.AddComponent<SmoothFollowCSharp>();
    camera.transform().setPosition({0.0f, 0.0f, -10.0f});
    step();
    EXPECT_EQ(at(), glm::vec3(0.0f, 0.0f, -10.0f)) << "no target: nothing moves";

    follow.target = &target.transform();
    // From yaw 0 to 350 the short way is 10 degrees backwards, so the yaw must go negative at
    // first and not climb towards 350.
    target.transform().setEulerAngles({0.0f, 350.0f, 0.0f});
    step();
    const float turned = 10.0f * 3.0f / 60.0f;
    EXPECT_NEAR(yaw(), -turned, 0.2f) << "10 degrees the other way, a twentieth of it per frame";
    EXPECT_NEAR(at().y, 5.0f * 2.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec2(at().x, at().z)), 10.0f, 1e-3f);
    EXPECT_NEAR(facing(target.transform().position()), 1.0f, 1e-4f);

    // Ten seconds of frames let the easing settle, so yaw and height can be compared with their
    // end values.
    step(600);
    EXPECT_NEAR(yaw(), -10.0f, 0.05f);
    EXPECT_NEAR(at().y, 5.0f, 1e-3f);
}

TEST_F(FreeCamera, MouseLookBringsAWoundAngleBackAndTurnsFromItsStartingRotation) {
    camera.AddComponent<physics::Rigidbody>().setUseGravity(false);
    // A start of 90 degrees makes it visible that look angles are added to the initial rotation:
    // 40 on top gives the yaw of 130 below.
    const glm::quat start = core::Transform::Euler({0.0f, 90.0f, 0.0f});
    camera.transform().setLocalRotation(start);
    auto& look = camera.AddComponent<SmoothMouseLook>();
    step();
    EXPECT_TRUE(camera.GetComponent<physics::Rigidbody>()->freezeRotation());
    EXPECT_NEAR(glm::dot(camera.transform().localRotation(), start), 1.0f, 1e-6f)
        << "the defaults hold still";

    // 400 degrees lie past a full turn and are brought back to 40, while 100 exceeds the vertical
    // limit and is held at 60.
    look.rotationX = 400.0f;
    look.rotationY = 100.0f;
    step();
    EXPECT_FLOAT_EQ(look.rotationX, 40.0f);
    EXPECT_FLOAT_EQ(look.rotationY, 60.0f);
    EXPECT_NEAR(yaw(), 130.0f, 1e-3f);
    EXPECT_NEAR(pitch(), -60.0f, 1e-3f) << "a positive rotationY turns about the left axis: looks up";

    look.axes = SmoothMouseLook::RotationAxes::MouseY;
    look.rotationY = 30.0f;
    step();
    // rotationX isn't reset, but this mode leaves it out, so the yaw falls back to the starting
    // 90.
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
    EXPECT_NEAR(pitch(), -30.0f, 1e-3f) << "both single-axis forms turn the same way";
}

} // namespace
} // namespace tv
