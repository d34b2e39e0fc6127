/*
 * Follows a camera that circles a target and compares its position and facing with hand-worked
 * points on the circle. The pivot is taken when the component is enabled, so the order of setting
 * the target, moving objects and switching the camera on matters throughout. Tests read the
 * camera's world position through one helper and its aim through another.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/RotateAround.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

namespace tv {
namespace {

class RotateAroundOrbit : public test::EngineFixture {
protected:
    core::GameObject& car = make("player car");
    core::GameObject& camera = make("parking camera");

    RotateAround& addOrbit() {
        // The scope holds back the component's start until it closes on return, so the target is
        // in place when the pivot is taken.
        core::Engine::BuildScope scope(engine);
        auto& orbit = camera.AddComponent<RotateAround>();
        orbit.target = &car;
        return orbit;
    }
    glm::vec3 at() const { return camera.transform().position(); }
    // How squarely the camera faces a point: 1 when looking straight at it.
    float facing(glm::vec3 point) const {
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them. The point must not coincide with the camera, as a zero vector has no direction to
        // normalise.
        return glm::dot(camera.transform().forward(), glm::normalize(point - at()));
    }
};

TEST_F(RotateAroundOrbit, TurnsTwoHundredDegreesPerSecondAroundTheTargetFacingIt) {
    car.transform().setPosition({10.0f, 0.0f, 0.0f});
    camera.transform().setPosition({10.0f, 2.0f, -5.0f});
    addOrbit();
    step(27); // 0.45 s: a quarter turn, the first step already on the first frame
    // 27 frames at 200 / 60 degrees each make 90 degrees. The offset from the car goes from (0, 2,
    // -5) to (-5, 2, 0), so x is 10 - 5 = 5.
    EXPECT_NEAR(at().x, 5.0f, 1e-3f) << "a positive turn about world up takes -Z round to -X";
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
    step(27);
    EXPECT_NEAR(at().x, 10.0f, 1e-3f);
    EXPECT_NEAR(at().y, 2.0f, 1e-4f);
    EXPECT_NEAR(at().z, 5.0f, 1e-3f);
    EXPECT_NEAR(facing(car.transform().position()), 1.0f, 1e-4f);
}

TEST_F(RotateAroundOrbit, KeepsThePivotItTookWhenEnabledWhileTheTargetMovesOn) {
    camera.transform().setPosition({0.0f, 1.0f, -4.0f});
    addOrbit();
    step();
    car.transform().setPosition({50.0f, 0.0f, 50.0f});
    for (int i = 0; i < 30; ++i) {
        step();
        // Drops the height, leaving the horizontal distance from the origin, where the car stood
        // when the pivot was taken. It stays 4 although the car is now far away.
        const glm::vec3 flat = at() - glm::vec3(0.0f, at().y, 0.0f);
        ASSERT_NEAR(glm::length(flat), 4.0f, 1e-3f) << "frame " << i;
    }
}

TEST_F(RotateAroundOrbit, ReenablingTakesTheTargetsNewPositionAndSwitchingOffPauses) {
    camera.transform().setPosition({0.0f, 1.0f, -4.0f});
    auto& orbit = addOrbit();
    step(10);
    camera.SetActive(false);
    EXPECT_TRUE(orbit.pause);

    car.transform().setPosition({20.0f, 0.0f, 0.0f});
    // The camera is placed 3 from the new target, against 4 before, so an orbit that kept the old
    // pivot could not pass the last check.
    camera.transform().setPosition({20.0f, 1.0f, -3.0f});
    camera.SetActive(true);
    EXPECT_FALSE(orbit.pause);
    EXPECT_NEAR(facing(car.transform().position()), 1.0f, 1e-4f) << "faces the new pivot at once";
    step(20);
    EXPECT_NEAR(glm::length(glm::vec2(at().x - 20.0f, at().z)), 3.0f, 1e-3f);
}

TEST_F(RotateAroundOrbit, AsTheParkingCutSceneUsesItAFullTurnTakesOnePointEightSeconds) {
    car.transform().setPosition({3.0f, 0.5f, 7.0f});
    car.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    auto& orbit = addOrbit();
    camera.SetActive(false);
    step();
    // What the driving scene does on reaching the parking spot.
    camera.transform().SetParent(&car.transform(), false);
    // Target, position and tilt are set while the camera is still off, because switching it on is
    // what fixes the pivot.
    orbit.target = &car;
    camera.transform().setLocalPosition({0.14f, 1.56f, -4.13f});
    camera.transform().setLocalEulerAngles({20.0f, 0.0f, 0.0f});
    camera.SetActive(true);
    const glm::vec3 start = at();
    step(54);
    // 54 frames turn 180 degrees. The horizontal radius is about 4.13, so the camera should be
    // some 8.26 from its start, well over 7.
    EXPECT_GT(glm::length(at() - start), 7.0f) << "half way round";
    step(54);
    EXPECT_NEAR(glm::length(at() - start), 0.0f, 2e-3f) << "back where it began";
    EXPECT_NEAR(facing(car.transform().position()), 1.0f, 1e-4f);
}

TEST_F(RotateAroundOrbit, HoldsStillWhileTheGameIsPaused) {
    camera.transform().setPosition({0.0f, 1.0f, -4.0f});
    addOrbit();
    step();
    const glm::vec3 before = at();
    core::Time::setTimeScale(0.0f);
    step(30);
    EXPECT_EQ(at(), before);
}

TEST_F(RotateAroundOrbit, WithoutATargetItSaysSoAndHoldsStill) {
    test::LogCapture log;
    // Four units from the world origin, so that circling the origin by default would show as
    // movement.
    camera.transform().setPosition({0.0f, 1.0f, -4.0f});
    camera.AddComponent<RotateAround>();
    step(30);
    EXPECT_EQ(at(), glm::vec3(0.0f, 1.0f, -4.0f)) << "no orbit around the world origin";
    EXPECT_TRUE(log.contains("RotateAround on parking camera: no target"));
}

} // namespace
} // namespace tv
