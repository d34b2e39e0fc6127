/*
 * Checks what the game clock reads inside fixed steps, at the end of a frame and after a scene
 * load, and how Mathf smooths an angle. The clock tests drive a whole engine through the fixture,
 * frame by frame. The angle tests need no engine: they pass the same velocity variable back in on
 * each call, as it carries the motion from one step to the next.
 */
#include "support/EngineFixture.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"

#include <vector>

namespace tv::core {
namespace {

// Keeps the time read in each fixed step, since those readings are gone once the frame is over.
struct StepClock : Behaviour {
    std::vector<float> seen;
    void FixedUpdate() override { seen.push_back(Time::time()); }
};

using GameClock = test::EngineFixture;

TEST_F(GameClock, EachFixedStepReadsItsOwnTimeAndTheFrameReadsTheFramesTime) {
    auto& clock = make("clock").AddComponent<StepClock>();
    // A frame of no length runs no fixed step, so the five readings counted below belong to the
    // second frame alone.
    step(1, 0.0f);
    step(1, 0.1f); // five fixed steps in one frame
    ASSERT_EQ(clock.seen.size(), 5u);
    for (std::size_t i = 0; i < clock.seen.size(); ++i) {
        // The readings climb 0.02, 0.04 and so on to 0.10; a clock that showed the frame's time
        // throughout would give 0.1 five times.
        EXPECT_NEAR(clock.seen[i], 0.02f * static_cast<float>(i + 1), 1e-5f);
    }
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
}

TEST_F(GameClock, TimeSinceLevelLoadStartsAgainWithEachScene) {
    // The scene builds nothing, so the load itself is the one thing that can restart the count.
    engine.scenes().Register("One", [](Engine&) {});
    runFor(1.0);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-4f);
    SceneManager::LoadScene("One");
    step(); // the scene is built at the end of this frame
    runFor(0.5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-3f);
    // The total is not reset by the load: 1.0 s before it, the one frame that builds the scene,
    // and 0.5 s after.
    EXPECT_NEAR(Time::time(), 1.5f + kFrame, 1e-3f);
}

// The angle is not wrapped, so it ends at 370 and not at 10. 200 steps of 0.02 s make 4 s, over
// thirteen times the smooth time, which is ample to settle.
TEST(SmoothDampAngle, TakesTheShorterArcAndSettlesWithoutOvershoot) {
    float velocity = 0.0f;
    float angle = 350.0f;
    float lowest = angle;
    for (int i = 0; i < 200; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.3f, 0.02f);
        lowest = std::min(lowest, angle);
        EXPECT_LE(angle, 370.0f + 1e-3f);
    }
    // From 350 to 10 is 20 degrees forward, through 360, never back down through 180.
    EXPECT_GE(lowest, 350.0f);
    EXPECT_NEAR(angle, 370.0f, 0.01f);
    EXPECT_NEAR(velocity, 0.0f, 0.01f);
}

TEST(SmoothDampAngle, ReachesMostOfTheWayInAboutTheSmoothTimeAndStandsStillWithoutAStep) {
    float velocity = 0.0f;
    float angle = 0.0f;
    for (int i = 0; i < 15; ++i) { // 0.3 s
        angle = Mathf::SmoothDampAngle(angle, 90.0f, velocity, 0.3f, 0.02f);
    }
    // After one smooth time the angle must be past halfway but still short of the target, and
    // still moving.
    EXPECT_GT(angle, 45.0f);
    EXPECT_LT(angle, 90.0f);
    EXPECT_GT(velocity, 0.0f);
    // With no time passed the angle must come back unchanged, so it is compared exactly and not
    // within a tolerance.
    const float held = Mathf::SmoothDampAngle(angle, 90.0f, velocity, 0.3f, 0.0f);
    EXPECT_EQ(held, angle);
}

} // namespace
} // namespace tv::core
