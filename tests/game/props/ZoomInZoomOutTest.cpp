/*
 * Feeds touches to a camera zoom and checks the resulting field of view, which stays between 45
 * and 70 degrees. Each pinch needs two steps: one in which the fingers land and one in which they
 * have moved, since the change between frames drives the zoom. The parameterised cases share the
 * fixture with the single tests, which cover pausing, finger counts and the choice of camera.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/ZoomInZoomOut.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/input/InputState.h"
#include "platform/render/camera/Camera.h"

#include <string>
#include <vector>

namespace tv {
namespace {

class ZoomInZoomOutPinch : public test::EngineFixture {
protected:
    core::GameObject& rig = make("garage camera");
    // Members are initialised in the order they are declared, so the rig must stay above the
    // camera that is added to it.
    render::Camera& camera = rig.AddComponent<render::Camera>();
    input::InputState& input = engine.system<input::InputState>();

    // The field of view is set before the first step, which already brings it into range; a start
    // value outside 45 to 70 is therefore gone when this returns.
    void addZoom(float fieldOfView) {
        camera.setFieldOfView(fieldOfView);
        rig.AddComponent<ZoomInZoomOut>();
        step();
    }
};

TEST_F(ZoomInZoomOutPinch, FirstFrameBringsTheFieldOfViewIntoRangeWithNoTouch) {
    addZoom(30.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 45.0f);
}

struct PinchCase {
    std::string name;
    float startFieldOfView;
    glm::vec2 firstTo;  // from (100, 300)
    glm::vec2 secondTo; // from (300, 300)
    float expected;
};

class ZoomInZoomOutPinchCases : public ZoomInZoomOutPinch, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(ZoomInZoomOutPinchCases, FieldOfViewFollowsTheFingersWithinRange) {
    const PinchCase& c = GetParam();
    addZoom(c.startFieldOfView);
    input.BeginTouch(0, {100.0f, 300.0f});
    input.BeginTouch(1, {300.0f, 300.0f});
    // Lets the touches land in a frame of their own, so the moves that follow count as movement
    // from the starting points.
    step();
    input.MoveTouch(0, c.firstTo);
    input.MoveTouch(1, c.secondTo);
    step();
    EXPECT_NEAR(camera.fieldOfView(), c.expected, 1e-4f);
}

// Each pixel of change in the distance between the fingers is worth 0.1 degree. Closing goes from
// 200 to 180 pixels and adds 2 degrees; SpreadingAtTheBottom goes to 240, which would take 46 down
// to 42, and stops at 45. SideBySide moves both fingers by 20, so the distance and the angle stay
// the same.
INSTANTIATE_TEST_SUITE_P(
    Pinches, ZoomInZoomOutPinchCases,
    ::testing::Values(PinchCase{"Closing", 60.0f, {110.0f, 300.0f}, {290.0f, 300.0f}, 62.0f},
                      PinchCase{"Spreading", 60.0f, {90.0f, 300.0f}, {310.0f, 300.0f}, 58.0f},
                      PinchCase{"ClosingAtTheTop", 69.0f, {110.0f, 300.0f}, {290.0f, 300.0f}, 70.0f},
                      PinchCase{"SpreadingAtTheBottom", 46.0f, {80.0f, 300.0f}, {320.0f, 300.0f}, 45.0f},
                      PinchCase{"SideBySide", 60.0f, {120.0f, 300.0f}, {320.0f, 300.0f}, 60.0f}),
    [](const ::testing::TestParamInfo<PinchCase>& pinch) { return pinch.param.name; });

TEST_F(ZoomInZoomOutPinch, ActsPerFrameEvenWhileTheGameIsPaused) {
    addZoom(60.0f);
    core::Time::setTimeScale(0.0f);
    input.BeginTouch(0, {100.0f, 300.0f});
    input.BeginTouch(1, {300.0f, 300.0f});
    step();
    input.MoveTouch(0, {110.0f, 300.0f});
    input.MoveTouch(1, {290.0f, 300.0f});
    step();
    EXPECT_NEAR(camera.fieldOfView(), 62.0f, 1e-4f);
}

TEST_F(ZoomInZoomOutPinch, OneOrThreeFingersChangeNothing) {
    addZoom(60.0f);
    input.BeginTouch(0, {100.0f, 300.0f});
    step();
    input.MoveTouch(0, {150.0f, 300.0f});
    step();
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);

    input.BeginTouch(1, {300.0f, 300.0f});
    input.BeginTouch(2, {500.0f, 300.0f});
    step();
    // The gap between touches 0 and 1 shrinks from 150 to 100 pixels, so a zoom that used the
    // first two of three fingers would add 5 degrees.
    input.MoveTouch(1, {250.0f, 300.0f});
    input.MoveTouch(2, {450.0f, 300.0f});
    step();
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
}

TEST_F(ZoomInZoomOutPinch, TheCameraOnItsOwnObjectWinsOverTheScenesChoice) {
    auto& other = make("other").AddComponent<render::Camera>();
    other.setFieldOfView(30.0f);
    camera.setFieldOfView(60.0f);
    {
        core::Engine::BuildScope scope(engine);
        rig.AddComponent<ZoomInZoomOut>().mainCamera = &other;
    }
    step();
    // 30 lies below the range, so if the assigned camera were the one in use, the first frame
    // would have raised it to 45.
    EXPECT_FLOAT_EQ(other.fieldOfView(), 30.0f);
}

TEST_F(ZoomInZoomOutPinch, WithoutACameraItSaysSoAndDoesNothing) {
    test::LogCapture log;
    make("no camera").AddComponent<ZoomInZoomOut>();
    step(3);
    EXPECT_TRUE(log.contains("ZoomInZoomOut on no camera: no camera"));
}

} // namespace
} // namespace tv
