/*
 * Steps an image fade through simulated frames and reads the alpha at chosen moments: one second
 * in, two held, one out, all in game time. Further tests restart, pause or break the sequence
 * midway.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/FadeInFadeOutImageController.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/ui/Image.h"

namespace tv {
namespace {

class FadeInFadeOut : public test::EngineFixture {
protected:
    // Members are initialized in the order written, so the object exists before its components and
    // the image before the fader that looks for it.
    core::GameObject& banner = make("banner");
    ui::Image& image = banner.AddComponent<ui::Image>();
    FadeInFadeOutImageController& fader = banner.AddComponent<FadeInFadeOutImageController>();

    void SetUp() override {
        // Three different channels and an alpha other than 0 or 1 make a swapped channel or an
        // untouched alpha visible.
        image.color = core::Color(0.2f, 0.4f, 0.6f, 0.9f);
        step(); // first frame: the fader picks the image on its object and hides it
    }
    float alpha() const { return image.color.a; }
};

TEST_F(FadeInFadeOut, FirstFrameTakesTheImageOnItsObjectAndHidesItKeepingItsColour) {
    EXPECT_EQ(fader.image.get(), &image);
    EXPECT_EQ(image.color, core::Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(FadeInFadeOut, FadesInHoldsAndFadesOutOnScaledTime) {
    fader.FadeInAndOut();
    runFor(0.5);
    EXPECT_NEAR(alpha(), 0.5f, 0.02f);
    // The extra frame carries the clock past the one-second mark even if the summed steps fall
    // slightly short.
    runFor(0.5 + 1.0 / 60.0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "in after 1 s";
    runFor(1.9);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "held for 2 s";
    // About 3.5 s after the call, the fade-out is half done.
    runFor(0.6);
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    runFor(0.5 + 2.0 / 60.0);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "out after 4 s";
    EXPECT_EQ(image.color.withAlpha(1.0f), core::Color(0.2f, 0.4f, 0.6f, 1.0f)) << "only alpha changes";
}

TEST_F(FadeInFadeOut, SecondCallCutsTheRunningSequenceAndStartsAgainFromZero) {
    fader.FadeInAndOut();
    runFor(1.5);
    ASSERT_FLOAT_EQ(alpha(), 1.0f);
    // Changed in the middle of the run, so the restart must read the colour afresh to keep the
    // red.
    image.color = core::Color(1.0f, 0.0f, 0.0f, image.color.a);

    fader.FadeInAndOut();
    EXPECT_LT(alpha(), 0.05f) << "restarts from alpha 0 at once";
    EXPECT_EQ(image.color.withAlpha(1.0f), core::Color::red()) << "with the image's current colour";
    // This is 3.5 s after the first call, when its fade-out would be at about 0.5, but only 2 s
    // into the second, which is still holding.
    runFor(2.0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the first sequence's fade-out (due at 3 s) must not run";
    runFor(2.1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(FadeInFadeOut, StandsStillWhileTheGameIsPaused) {
    fader.FadeInAndOut();
    runFor(0.5);
    const float before = alpha();
    core::Time::setTimeScale(0.0f);
    runFor(3.0);
    EXPECT_FLOAT_EQ(alpha(), before);
}

TEST_F(FadeInFadeOut, WithoutAnyImageTheCallIsReportedAndNothingElseHappens) {
    test::LogCapture log;
    auto& bare = make("bare").AddComponent<FadeInFadeOutImageController>();
    step();
    bare.FadeInAndOut();
    runFor(1.0);
    EXPECT_TRUE(log.contains("no image to fade on bare"));
}

TEST_F(FadeInFadeOut, AnImageDestroyedMidFadeEndsTheSequenceQuietly) {
    fader.FadeInAndOut();
    runFor(0.3);
    // Only the image component goes; the fader lives on and must end up with an empty reference.
    // The wait after it outlasts the whole sequence.
    core::Destroy(&image);
    runFor(4.0);
    EXPECT_FALSE(fader.image);
}

} // namespace
} // namespace tv
