/*
 * Runs four small motion components frame by frame and compares the resulting transform with
 * values worked out by hand. Frames advance through step and runFor, and the pause tests set the
 * time scale to 0 to tell components that follow game time from the one that counts frames. Tests
 * for bad settings capture the log before the first frame, because they expect an error message as
 * well as an unharmed transform.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/PingPong.h"
#include "game/props/ScalingObject.h"
#include "game/props/StraightTraffic.h"
#include "game/props/rotation.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

#include <algorithm>
#include <limits>

namespace tv {
namespace {

using MotionProps = test::EngineFixture;

// ---- PingPong

struct BobCase {
    float t;
    float offset;
};

class PingPongWave : public ::testing::TestWithParam<BobCase> {};

// The wave climbs from 0 to 2 and back, lowered by a third of that height. At t = 0.5 it has
// climbed 1, giving 1 - 2/3 = 1/3; at t = 1 it peaks at 2 - 2/3 = 4/3; t = 3 is the next peak, one
// period of 2 s later.
TEST_P(PingPongWave, DefaultsBobFromAThirdBelowToTwoThirdsAboveEveryTwoSeconds) {
    EXPECT_NEAR(PingPong::Offset(GetParam().t, 2.0f, 2.0f), GetParam().offset, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Defaults, PingPongWave,
                         ::testing::Values(BobCase{0.0f, -2.0f / 3.0f}, BobCase{0.5f, 1.0f / 3.0f},
                                           BobCase{1.0f, 4.0f / 3.0f}, BobCase{1.5f, 1.0f / 3.0f},
                                           BobCase{2.0f, -2.0f / 3.0f}, BobCase{3.0f, 4.0f / 3.0f}));

TEST_F(MotionProps, PingPongMovesOnlyTheLocalHeightByTheSharedGameClock) {
    auto& buoy = make("buoy");
    buoy.transform().setLocalPosition({1.0f, 5.0f, 3.0f});
    buoy.AddComponent<PingPong>();
    runFor(0.5);
    const glm::vec3 at = buoy.transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    // The expected height comes from the clock itself rather than from 0.5 s, so the check does
    // not depend on how runFor divides the time into frames.
    EXPECT_NEAR(at.y, 5.0f + PingPong::Offset(core::Time::time(), 2.0f, 2.0f), 1e-5f);

    core::Time::setTimeScale(0.0f);
    runFor(1.0);
    EXPECT_FLOAT_EQ(buoy.transform().localPosition().y, at.y) << "paused game, still buoy";
}

TEST_F(MotionProps, PingPongWithoutAPositiveHeightStaysFiniteAndSaysWhy) {
    test::LogCapture log;
    auto& buoy = make("flat");
    auto& bob = buoy.AddComponent<PingPong>();
    bob.height = 0.0f;
    runFor(1.0);
    // An exact comparison also rules out NaN, which is unequal to everything, itself included.
    EXPECT_EQ(buoy.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(log.containsError("PingPong on flat"));
}

// ---- rotation

struct SpinCase {
    float fps;
    float timeScale;
    float degreesAfterOneSecond;
};

// The engine fixture is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RotationPerFrame : public test::EngineFixture, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RotationPerFrame, TurnsAFixedAngleEachFrameWhateverTheFrameTimeOrTimeScale) {
    auto& sign = make("sign");
    sign.AddComponent<rotation>().yRotation = 1.0f;
    core::Time::setTimeScale(GetParam().timeScale);
    // As many frames as the rate are stepped, each 1 / fps long, so every case covers one second
    // of real time. At 1 degree per frame that gives 60 degrees at 60 fps and 30 at 30 fps, even
    // with the time scale at 0.
    const int frames = static_cast<int>(GetParam().fps);
    step(frames, 1.0f / GetParam().fps);
    EXPECT_NEAR(sign.transform().localEulerAngles().y, GetParam().degreesAfterOneSecond, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Frames, RotationPerFrame,
                         ::testing::Values(SpinCase{60.0f, 1.0f, 60.0f}, SpinCase{30.0f, 1.0f, 30.0f},
                                           SpinCase{30.0f, 0.0f, 30.0f}));

TEST_F(MotionProps, RotationTurnsAboutTheObjectsOwnAxes) {
    auto& wheel = make("wheel");
    wheel.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    wheel.AddComponent<rotation>().xRotation = 90.0f;
    step();
    // Pitching about its own right axis (world -Z after the yaw) tips its forward axis straight down.
    const glm::vec3 forward = wheel.transform().forward();
    // After the yaw the forward axis lies along world X, so a turn about the world X axis would
    // leave it level, with y = 0.
    EXPECT_NEAR(forward.y, -1.0f, 1e-5f);
}

// ---- ScalingObject

class ScalingObjectPulse : public test::EngineFixture {
protected:
    core::GameObject& coin = make("coin");

    // Sets the limits before the caller steps, so the first frame already sees them. The speed
    // keeps its default unless the caller changes it through the returned reference.
    ScalingObject& add(float startSize, float minSize, float maxSize) {
        auto& scaler = coin.AddComponent<ScalingObject>();
        scaler.startSize = startSize;
        scaler.minSize = minSize;
        scaler.maxSize = maxSize;
        return scaler;
    }
    float size() const { return coin.transform().localScale().x; }
    // The smallest and largest size seen over some frames.
    std::pair<float, float> range(int frames) {
        // Both ends start from the size before the first step, so that size counts towards the
        // range too.
        float low = size();
        float high = size();
        for (int i = 0; i < frames; ++i) {
            step();
            low = std::min(low, size());
            high = std::max(high, size());
        }
        return {low, high};
    }
};

TEST_F(ScalingObjectPulse, DefaultsPulseBetweenTheSceneScaleAndATwentiethAboveWithoutEnd) {
    coin.transform().setLocalScale(glm::vec3(2.0f));
    coin.AddComponent<ScalingObject>();
    step();
    EXPECT_FLOAT_EQ(size(), 2.0f) << "first frame only settles";
    step();
    EXPECT_GT(size(), 2.0f) << "grows from the second frame";

    // From 2 to 2.4 on three axes is a length of 0.693, or 52 frames at 0.8 per second. A full
    // pulse takes about 104 frames, so the 120 frames measured afterwards are enough to meet both
    // ends again.
    const auto [low, high] = range(300);
    EXPECT_NEAR(low, 2.0f, 1e-4f);
    EXPECT_NEAR(high, 2.4f, 1e-4f);
    const auto [laterLow, laterHigh] = range(120);
    EXPECT_NEAR(laterHigh - laterLow, 0.4f, 1e-3f) << "still pulsing";
}

TEST_F(ScalingObjectPulse, HalfAPulseTakesTheChangeLengthOverTheSpeed) {
    coin.AddComponent<ScalingObject>();
    // From 1 to 1.2 on all three axes is a change of length 0.346: 0.433 s, 26 frames, at 0.8 per second.
    step(1 + 26);
    // The way takes 25.98 frames, so the 26th step would overshoot slightly; the size must stop
    // exactly on the target.
    EXPECT_FLOAT_EQ(size(), 1.2f);
    step(26);
    EXPECT_FLOAT_EQ(size(), 1.0f);
}

TEST_F(ScalingObjectPulse, WideRangeGrowsToMaxThenShrinksToMinAndRestsThere) {
    add(1.0f, 0.5f, 1.5f);
    // Growing from 1 to 1.5 takes about 65 frames and shrinking from there to 0.5 about 130, so
    // 240 frames see the whole journey and leave some at rest.
    const auto [low, high] = range(240);
    EXPECT_NEAR(high, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(low, 0.5f);
    EXPECT_FLOAT_EQ(size(), 0.5f);
    runFor(2.0);
    EXPECT_FLOAT_EQ(size(), 0.5f);
}

TEST_F(ScalingObjectPulse, MinSizeWinsWhenLargerThanMaxSize) {
    // The limits contradict each other, and the lower one decides: the coin grows past 1.5 to 2.
    // That takes about 2.2 s, within the 3 s run.
    add(1.0f, 2.0f, 1.5f);
    runFor(3.0);
    EXPECT_NEAR(size(), 2.0f, 1e-5f);
}

TEST_F(ScalingObjectPulse, ChangeSizeAimsOneStepFurtherWithinTheLimits) {
    auto& scaler = add(1.0f, 1.0f, 3.0f);
    step(2); // settled on size 1, now aiming for 2
    scaler.ChangeSize(true);
    const auto [low, high] = range(900); // 1 to 3 is a change of length 3.46: 4.3 s

    EXPECT_NEAR(high, 3.0f, 1e-4f);
    // The coin had already grown by about 0.008 before the range was measured, so a low this close
    // to 1 means it came all the way back. Up and down takes about 8.7 s of the 15 s stepped.
    EXPECT_NEAR(low, 1.0f, 1e-4f);
}

TEST_F(ScalingObjectPulse, StandsStillWhileTheGameIsPaused) {
    add(1.0f, 1.0f, 1.2f);
    // Five frames leave the coin partway through its growth, where a component that ignored the
    // pause would visibly move it.
    step(5);
    const float before = size();
    core::Time::setTimeScale(0.0f);
    step(30);
    EXPECT_FLOAT_EQ(size(), before);
}

// A speed that is no number would spread into the scale: the pulse stands at its start size and says why.
TEST_F(ScalingObjectPulse, ASpeedThatIsNoNumberLeavesTheStartSizeAndSaysWhy) {
    test::LogCapture log;
    add(1.0f, 1.0f, 1.2f).speed = std::numeric_limits<float>::quiet_NaN();
    step(30);
    EXPECT_FLOAT_EQ(size(), 1.0f);
    EXPECT_TRUE(log.containsError("speed must be a finite number"));
}

// ---- StraightTraffic

TEST_F(MotionProps, StraightTrafficDropsPitchAndRollAndKeepsTheHeading) {
    auto& car = make("traffic car");
    car.transform().setLocalEulerAngles({30.0f, 45.0f, -20.0f});
    car.AddComponent<StraightTraffic>();
    step();
    const glm::vec3 angles = car.transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-4f);
    EXPECT_NEAR(angles.y, 45.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-4f);
    // The up axis confirms that the car is level without relying on how a rotation is split into
    // three angles.
    EXPECT_NEAR(car.transform().up().y, 1.0f, 1e-5f);
}

} // namespace
} // namespace tv
