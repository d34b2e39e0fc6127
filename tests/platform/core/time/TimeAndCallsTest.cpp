/*
 * Checks scaled and real time, the fixed steps that follow scaled time, calls put off by name, and
 * the seeded random source. Most tests put a Counter on an object, run frames, and then compare
 * its counts or its list. The time scale is shared state set through Time, so a change made in a
 * test holds for its later frames until it is set again.
 */
#include "support/EngineFixture.h"

#include "platform/core/math/RandomSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/time/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tv::core {
namespace {

// FixedUpdate fills only the fixed-step fields. The count of calls and the order list are written
// by the lambdas the tests hand to Invoke.
struct Counter : Behaviour {
    int fixedSteps = 0;
    int calls = 0;
    std::vector<std::string> order;
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside a fixed step, the delta must be the step's 0.02 s, although the test's
        // frames last 0.01 s.
        seenDeltaInFixed = Time::deltaTime();
    }
    float seenDeltaInFixed = 0.0f;
};

using TimeAndCalls = test::EngineFixture;

TEST_F(TimeAndCalls, FixedStepsFollowScaledTime) {
    auto& counter = make("c").AddComponent<Counter>();
    runFor(1.0, 0.01f);
    // One second holds 50 steps of 0.02 s. At half scale the next second adds 0.5 s of scaled
    // time, which is 25 more.
    EXPECT_EQ(counter.fixedSteps, 50);
    EXPECT_FLOAT_EQ(counter.seenDeltaInFixed, 0.02f);
    Time::setTimeScale(0.5f);
    runFor(1.0, 0.01f);
    EXPECT_EQ(counter.fixedSteps, 75);
}

TEST_F(TimeAndCalls, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    auto& counter = make("c").AddComponent<Counter>();
    // One normal frame first gives a baseline that the paused stretch is compared with.
    step();
    const int before = counter.fixedSteps;
    const float scaledBefore = Time::time();
    Time::setTimeScale(0.0f);
    runFor(2.0);
    EXPECT_EQ(counter.fixedSteps, before);
    EXPECT_FLOAT_EQ(Time::time(), scaledBefore);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    // Real time went on through the pause: two seconds and the first frame, hence more than 2.
    EXPECT_GT(Time::unscaledTime(), 2.0f);
}

TEST_F(TimeAndCalls, LongFrameIsCappedForScaledTime) {
    // One frame of two seconds. Game time takes only the allowed maximum from it, while the real
    // delta reports the full length.
    step(1, 2.0f);
    EXPECT_NEAR(Time::deltaTime(), FrameTime::kMaximumDeltaTime, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST_F(TimeAndCalls, BadTimeScaleIsRefused) {
    // Starting from 0.3 tells a refusal apart from a fall back to 1 or a clamp to 0.
    Time::setTimeScale(0.3f);
    Time::setTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
}

TEST_F(TimeAndCalls, TimedCallRunsOnScaledTimeEvenWhenSwitchedOff) {
    auto& object = make("c");
    auto& counter = object.AddComponent<Counter>();
    // The name is just a key for IsInvoking and CancelInvoke; Counter has no method called Tick.
    // The lambda is what runs.
    counter.Invoke("Tick", 1.0f, [&] { ++counter.calls; });
    // Deactivating the object ends its routines, but a timed call stays in the queue and still
    // runs when due.
    object.SetActive(false);
    runFor(0.9);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_TRUE(counter.IsInvoking("Tick"));
    // 0.9 s and 0.2 s make 1.1 s, past the delay of 1 s. Once it has run, the call no longer
    // counts as waiting.
    runFor(0.2);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(counter.IsInvoking("Tick"));
}

TEST_F(TimeAndCalls, TimedCallWaitsWhilePaused) {
    auto& counter = make("c").AddComponent<Counter>();
    counter.Invoke("Tick", 0.5f, [&] { ++counter.calls; });
    Time::setTimeScale(0.0f);
    // Three seconds of real time add nothing to the delay; after the pause 0.6 s of scaled time
    // covers the 0.5 s.
    runFor(3.0);
    EXPECT_EQ(counter.calls, 0);
    Time::setTimeScale(1.0f);
    runFor(0.6);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(TimeAndCalls, CancelByNameLeavesOtherCalls) {
    auto& counter = make("c").AddComponent<Counter>();
    counter.Invoke("A", 0.5f, [&] { counter.order.push_back("A"); });
    counter.Invoke("B", 0.5f, [&] { counter.order.push_back("B"); });
    // Both calls are due at the same moment, so the name alone decides which one goes.
    counter.CancelInvoke("A");
    runFor(1.0);
    EXPECT_EQ(counter.order, (std::vector<std::string>{"B"}));
}

TEST_F(TimeAndCalls, DueCallsRunInDueOrderAndNewOnesWaitForTheNextFrame) {
    auto& counter = make("c").AddComponent<Counter>();
    counter.Invoke("Late", 0.2f, [&] { counter.order.push_back("Late"); });
    counter.Invoke("Early", 0.1f, [&] {
        counter.order.push_back("Early");
        // With no delay this call is due as soon as it is made. It still waits for the next frame;
        // otherwise a call that queues itself again with no delay would keep the frame from
        // ending.
        counter.Invoke("Chained", 0.0f, [&] { counter.order.push_back("Chained"); });
    });
    // One frame of 0.3 s makes both calls due together. Early was queued second but is due at 0.1
    // s, so it goes before Late at 0.2 s.
    step(1, 0.3f);
    EXPECT_EQ(counter.order, (std::vector<std::string>{"Early", "Late"}));
    step();
    EXPECT_EQ(counter.order, (std::vector<std::string>{"Early", "Late", "Chained"}));
}

TEST_F(TimeAndCalls, RepeatingCallKeepsItsRateUntilCancelled) {
    auto& counter = make("c").AddComponent<Counter>();
    counter.InvokeRepeating("Tick", 0.5f, 0.25f, [&] { ++counter.calls; });
    // The run ends just past the fifth call at 1.5 s and well before the sixth, due at 1.75 s.
    runFor(1.51, 0.01f);
    EXPECT_EQ(counter.calls, 5); // 0.5, 0.75, 1.0, 1.25, 1.5
    counter.CancelInvoke("Tick");
    runFor(1.0);
    EXPECT_EQ(counter.calls, 5);
}

TEST_F(TimeAndCalls, TimedCallsVanishWithTheirComponent) {
    auto& object = make("c");
    auto& counter = object.AddComponent<Counter>();
    bool ran = false;
    // The lambda writes to a local of the test and not to the counter, so the result can be read
    // after the component is gone.
    counter.Invoke("Tick", 0.1f, [&] { ran = true; });
    Destroy(&object);
    runFor(1.0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine.timedCalls().size(), 0u);
}

TEST_F(TimeAndCalls, SameSeedSameSequence) {
    // These draws are taken without seeding first, so their match with Seed(1) below also holds
    // the fixture's engine to start from seed 1 with nothing drawn yet.
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(engine.random().Range(0, 10));
    }
    engine.random().Seed(1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(engine.random().Range(0, 10), first[static_cast<std::size_t>(i)]);
    }
    // A range with no width gives back its lower end.
    EXPECT_EQ(engine.random().Range(5, 5), 5);
    const float f = engine.random().Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
}

TEST_F(TimeAndCalls, EveryBitOfTheSeedCounts) {
    // Builds its own source on each call, so one list of draws cannot affect the next.
    const auto draws = [](std::uint64_t seed) {
        RandomSource source(seed);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) {
            out.push_back(source.Range(0, 1000000));
        }
        return out;
    };
    // The seeds of each pair differ only above the low 32 bits. A source that cut its seed to 32
    // bits would see 1 and 1 here, and 0 and 0 in the third pair, and draw the same numbers.
    EXPECT_NE(draws(1), draws(1 + (std::uint64_t{1} << 32)));
    EXPECT_NE(draws(5), draws(5 | (std::uint64_t{1} << 63)));
    EXPECT_NE(draws(0), draws(std::uint64_t{1} << 40));
    // The counterpart: equal seeds must still give equal draws.
    EXPECT_EQ(draws(std::uint64_t{1} << 40), draws(std::uint64_t{1} << 40));
}

} // namespace
} // namespace tv::core
