/*
 * Runs tweens on real scene objects by stepping whole frames and compares the animated value with
 * the ease curve at that moment. Thirty steps make half a second, so a duration of 0.5 ends on the
 * thirtieth step. The tweens live in one shared set behind static calls, which is why several
 * tests also check how many are still active. The last test needs no engine and checks the curves
 * alone.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace tv::tween {
namespace {

class Tweening : public test::EngineFixture {
protected:
    core::Transform& target = make("panel").transform();
};

TEST_F(Tweening, ReachesItsEndOnTimeAlongTheEaseAndCompletesOnce) {
    target.setLocalScale(glm::vec3(0.0f));
    int completions = 0;
    Tweens::Scale(target, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });

    step(15); // half way: out-back is past 0.5 and climbing towards its overshoot
    // The scale runs from 0 to 1, so its value is the ease value itself, with no start or range to
    // add.
    EXPECT_NEAR(target.localScale().x, Evaluate(Ease::OutBack, 0.5f), 1e-4f);
    EXPECT_GT(target.localScale().x, 0.8f);
    // Frame 29 of 30: the curve is still above 1 and the completion has not run.
    step(14);
    EXPECT_GT(target.localScale().x, 1.0f) << "out-back overshoots before it settles";
    EXPECT_EQ(completions, 0);
    step(1);
    // Compared exactly, because the last frame has to leave the end value itself and no rounding
    // from the curve.
    EXPECT_EQ(target.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(completions, 1);
    step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, DefaultEaseSlowsTowardsTheEnd) {
    auto& rect = make("offer").AddComponent<ui::RectTransform>();
    rect.anchoredPosition = {0.0f, -686.0f};
    Tweens::AnchorPos(rect, {0.0f, 0.0f}, 1.0f);
    step(30);
    // The run is from -686 to 0, so what remains is -686 times the part of the ease still to come.
    // A linear ease would stand at -343 here, and the next check asks for more than that.
    EXPECT_NEAR(rect.anchoredPosition.y, -686.0f * (1.0f - Evaluate(kDefaultEase, 0.5f)), 0.05f);
    EXPECT_GT(rect.anchoredPosition.y, -686.0f * 0.5f) << "more than half the way in half the time";
    step(30);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0.0f, 0.0f));
}

TEST_F(Tweening, DelayedFadeStartsFromTheAlphaItFindsWhenTheDelayEnds) {
    auto& text = make("popup").AddComponent<ui::Text>();
    text.color = core::Color(0.2f, 0.4f, 0.6f, 0.0f);
    Tweens::Fade(text, 1.0f, 0.5f);
    // Made while alpha is still 0: a start value read now would fade from 0 to 0. Read after the
    // 90 frames of delay it is 1, so frame 120 shows 0.5 and frame 150 shows 0.
    Tweens::Fade(text, 0.0f, 1.0f).SetDelay(1.5f).SetEase(Ease::Linear);

    step(30);
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);
    step(60); // 1.5 s: the delay is just over
    EXPECT_NEAR(text.color.a, 1.0f, 1e-4f);
    step(30);
    EXPECT_NEAR(text.color.a, 0.5f, 1e-3f);
    // A fade changes alpha alone, so the colour channels keep their values.
    EXPECT_FLOAT_EQ(text.color.r, 0.2f);
    EXPECT_FLOAT_EQ(text.color.b, 0.6f);
    step(30);
    EXPECT_FLOAT_EQ(text.color.a, 0.0f);
}

TEST_F(Tweening, ScaledTweenHoldsAtTimeScaleZeroWhileARealTimeTweenRuns) {
    auto& other = make("other").transform();
    Tweens::Scale(target, 2.0f, 1.0f);
    // This tween runs on real time, so it gets its last 30 frames during the pause, while the
    // other one still needs 30 after it.
    Tweens::Scale(other, 2.0f, 1.0f).SetUpdate(true);
    step(30);
    const glm::vec3 held = target.localScale();
    core::Time::setTimeScale(0.0f);
    step(60);
    EXPECT_EQ(target.localScale(), held);
    EXPECT_EQ(other.localScale(), glm::vec3(2.0f));
    core::Time::setTimeScale(1.0f);
    step(30);
    EXPECT_EQ(target.localScale(), glm::vec3(2.0f));
}

TEST_F(Tweening, DestroyedTargetStopsSilently) {
    auto& object = make("gone");
    int completions = 0;
    Tweens::Scale(object.transform(), 3.0f, 0.5f).OnComplete([&] { ++completions; });
    step(10);
    // Destroyed at frame 10 of 30; the 60 frames that follow would otherwise have been enough to
    // complete it.
    core::Destroy(&object);
    step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(Tweening, CompletionCanChainTheNextTweenOnTheSameTarget) {
    // The callback makes a tween during the very step that ends the first one. The new tween
    // starts from 1.3 and has its full 30 frames, so it ends at frame 60.
    Tweens::Scale(target, 1.3f, 0.5f).OnComplete([this] { Tweens::Scale(target, 1.0f, 0.5f); });
    step(30);
    EXPECT_FLOAT_EQ(target.localScale().x, 1.3f);
    step(30);
    EXPECT_FLOAT_EQ(target.localScale().x, 1.0f);
}

TEST_F(Tweening, KillStopsTheTargetsTweensAndCanCompleteThem) {
    auto& other = make("other").transform();
    int completions = 0;
    Tweens::Scale(target, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tweens::Scale(other, 2.0f, 1.0f);
    step(10);
    // With true the tween jumps to its end value and runs its completion; the result counts this
    // target's tweens only.
    EXPECT_EQ(Tweens::Kill(target, true), 1);
    EXPECT_EQ(target.localScale(), glm::vec3(2.0f));
    EXPECT_EQ(completions, 1);

    const TweenHandle handle = Tweens::Scale(target, 5.0f, 1.0f);
    step(10);
    const glm::vec3 stopped = target.localScale();
    // Without the flag the scale stays where the tenth frame left it.
    EXPECT_EQ(Tweens::Kill(target), 1);
    EXPECT_FALSE(handle.IsActive());
    step(10);
    EXPECT_EQ(target.localScale(), stopped);
    EXPECT_EQ(Tweens::activeCount(), 1) << "the other object's tween runs on";
}

TEST_F(Tweening, BadDurationGivesAnEmptyHandle) {
    TweenHandle handle = Tweens::Scale(target, 2.0f, -1.0f);
    // An empty handle still accepts chained settings, so callers need not test it first.
    handle.SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(Tweens::Scale(target, std::nanf(""), 1.0f).IsActive());
    step(10);
    EXPECT_EQ(target.localScale(), glm::vec3(1.0f));
}

TEST(EaseCurves, EndsAreExactAndBackCurvesOvershoot) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                      Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    }
    // Back curves leave the range 0 to 1 on the way, so code that uses an eased value cannot take
    // it to lie between start and end.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    // 1 - (1 - 0.5) squared = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

} // namespace
} // namespace tv::tween
