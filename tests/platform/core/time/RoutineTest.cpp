/*
 * Checks the life of routines started on a behaviour: they run at once to their first wait, resume
 * in later frames as waits fall due, and end by finishing, by a stop call, or when their object is
 * deactivated or destroyed. Runner's routines add a word to one shared list at each point they
 * reach, so a test reads progress and order from that list. The engine's routine count shows
 * whether an ended routine is really gone.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/time/Time.h"

#include <string>
#include <vector>

namespace tv::core {
namespace {

struct Runner : Behaviour {
    std::vector<std::string> steps;
    bool flag = false;

    // Goes through the kinds of wait one after another, so the last word in the list tells which
    // wait is holding it now.
    Routine Waits() {
        steps.push_back("begin");
        co_await WaitForNextFrame{};
        steps.push_back("next-frame");
        co_await WaitForSeconds{1.0f};
        steps.push_back("scaled");
        co_await WaitForSecondsRealtime{1.0f};
        steps.push_back("realtime");
        // The condition reads flag through this each time it is asked, so the runner has to live
        // as long as the wait.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
    }

    // Never finishes on its own, so when the words stop coming, something outside has stopped or
    // held it. The first word is written before any wait.
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await WaitForSeconds{0.1f};
        }
    }

    Routine StopsItself() {
        steps.push_back("before");
        // Stopping from inside does not cut the body off here: it runs on to the next wait and is
        // not resumed from there, so "after" is never written.
        StopAllCoroutines();
        co_await WaitForNextFrame{};
        steps.push_back("after");
    }

    Routine Parent() {
        // The child runs as a routine of its own on the same runner, and the parent waits on what
        // StartCoroutine hands back.
        co_await StartCoroutine(Child());
        steps.push_back("parent-done");
    }
    Routine Child() {
        co_await WaitForSeconds{0.5f};
        steps.push_back("child-done");
    }
};

using Routines = test::EngineFixture;

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeWhenDue) {
    auto& runner = make("r").AddComponent<Runner>();
    runner.StartCoroutine(runner.Waits());
    // No frame has run yet, so this word was written inside StartCoroutine.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
    step();
    EXPECT_EQ(runner.steps.back(), "next-frame");
    // 0.9 s is short of the 1 s wait; the next 0.2 s takes it to 1.1 s.
    runFor(0.9);
    EXPECT_EQ(runner.steps.back(), "next-frame");
    runFor(0.2);
    EXPECT_EQ(runner.steps.back(), "scaled");
    Time::setTimeScale(0.0f); // real-time waits ignore the time scale
    runFor(1.1);
    EXPECT_EQ(runner.steps.back(), "realtime");
    // A frame passes with the flag still false, and the routine must stay where it is.
    step();
    EXPECT_EQ(runner.steps.back(), "realtime");
    runner.flag = true;
    step();
    EXPECT_EQ(runner.steps.back(), "until");
    // Running off the end of its body takes the routine out of the engine.
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, ScaledWaitStopsAtTimeScaleZero) {
    auto& runner = make("r").AddComponent<Runner>();
    runner.StartCoroutine(runner.Forever());
    Time::setTimeScale(0.0f);
    runFor(1.0);
    // The one word comes from the start itself. The 0.1 s wait never falls due while scaled time
    // stands still.
    EXPECT_EQ(runner.steps.size(), 1u);
}

TEST_F(Routines, StopWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    auto& object = make("r");
    auto& runner = object.AddComponent<Runner>();
    runner.StartCoroutine(runner.Forever());
    runner.setEnabled(false);
    // A wait of 0.1 s fits about twice into 0.25 s, so a routine that still runs has added to its
    // first word.
    runFor(0.25, 0.01f);
    const std::size_t whileDisabled = runner.steps.size();
    EXPECT_GT(whileDisabled, 1u);
    object.SetActive(false);
    runFor(1.0);
    EXPECT_EQ(runner.steps.size(), whileDisabled);
    object.SetActive(true);
    runFor(1.0);
    EXPECT_EQ(runner.steps.size(), whileDisabled); // a deactivated routine does not come back
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    auto& object = make("r");
    auto& runner = object.AddComponent<Runner>();
    object.SetActive(false);
    // Calling Forever() only makes the routine; its body starts inside StartCoroutine. The refusal
    // therefore leaves the list empty and gives a handle that tests false.
    EXPECT_FALSE(runner.StartCoroutine(runner.Forever()));
    EXPECT_TRUE(runner.steps.empty());
}

TEST_F(Routines, StopByHandleAndStopAll) {
    auto& runner = make("r").AddComponent<Runner>();
    const RoutineHandle handle = runner.StartCoroutine(runner.Forever());
    runner.StopCoroutine(handle);
    runFor(1.0);
    // Left running, the routine would have added about ten more words in that second.
    EXPECT_EQ(runner.steps.size(), 1u);
    runner.StartCoroutine(runner.StopsItself());
    runFor(0.5);
    EXPECT_EQ(runner.steps.back(), "before");
}

TEST_F(Routines, DestroyedOwnerEndsItsRoutines) {
    auto& object = make("r");
    auto& runner = object.AddComponent<Runner>();
    runner.StartCoroutine(runner.Forever());
    Destroy(&object);
    // The count is taken after a frame has run, not straight after Destroy. The runner is not
    // touched again from here on.
    step();
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, AwaitingAChildResumesWhenItEnds) {
    auto& runner = make("r").AddComponent<Runner>();
    runner.StartCoroutine(runner.Parent());
    runFor(0.6);
    // One more frame leaves room for the parent to resume a frame later than its child ends.
    step();
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"child-done", "parent-done"}));
}

} // namespace
} // namespace tv::core
