/*
 * Steps a fade over one overlay image and checks its alpha on the way to black and to clear.
 * addFader builds the overlay, then wires the fader to it, and the tests choose speed and frame
 * length. A frame covers fadeSpeed x frame time x 0.01 of the way still left, so the fade slows
 * down as it nears its target.
 */
#include "support/EngineFixture.h"

#include "game/driving/DoneSceneFadeInOut.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

class DoneSceneFadeInOutTest : public test::EngineFixture {
protected:
    DoneSceneFadeInOut& addFader(bool toClear, core::Color start) {
        overlay = &make("Overlay").AddComponent<ui::Image>();
        overlay->color = start;
        // The fader's start-up needs the image, which is assigned after AddComponent. The scope
        // holds that start-up back until it closes, so the overlay is already transparent when
        // this returns.
        core::Engine::BuildScope scope(engine);
        auto& fader = make("Fader").AddComponent<DoneSceneFadeInOut>();
        fader.image = &overlay->gameObject();
        fader.toggleFade = toClear;
        return fader;
    }
    ui::Image* overlay = nullptr;
};

TEST_F(DoneSceneFadeInOutTest, StartsTransparentKeepingTheOverlaysColour) {
    addFader(false, core::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(overlay->color, core::Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(DoneSceneFadeInOutTest, FadingToBlackCoversFourPercentOfTheWayPerSecond) {
    auto& fader = addFader(false, core::Color::black());
    overlay->setEnabled(false);
    step(1, 0.25f);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_NEAR(overlay->color.a, 0.01f, 1e-6f); // 4 x 0.25 x 0.01 of the way from 0 to 1
    // 400 x 0.25 x 0.01 is 1, so a single frame covers the whole remaining way.
    fader.fadeSpeed = 400.0f;
    step(1, 0.25f);
    EXPECT_NEAR(overlay->color.a, 1.0f, 1e-6f) << "a step past the whole way is held at the target";
}

TEST_F(DoneSceneFadeInOutTest, FadingToClearStopsAndSwitchesTheImageOffAtFivePercent) {
    auto& fader = addFader(true, core::Color::black());
    fader.fadeSpeed = 100.0f; // 1 x frame time of the way per frame
    // Set after addFader, because the start-up has just brought the alpha to 0.
    overlay->color = core::Color(0.5f, 0.5f, 0.5f, 0.0526f);
    overlay->gameObject().SetActive(false);
    step(1, 0.01f); // 0.0526 x 0.99 = 0.05207: not yet
    EXPECT_TRUE(overlay->gameObject().activeSelf()) << "fading to clear shows the overlay";
    EXPECT_TRUE(overlay->enabled());
    EXPECT_TRUE(fader.sceneStarting);
    step(1, 0.05f); // 0.05207 x 0.95 = 0.0495: done
    EXPECT_FALSE(overlay->enabled());
    EXPECT_EQ(overlay->color, core::Color::clear());
    EXPECT_FALSE(fader.sceneStarting);
}

TEST_F(DoneSceneFadeInOutTest, WithoutAnImageNothingHappens) {
    auto& bare = make("Bare");
    {
        core::Engine::BuildScope scope(engine);
        // The object exists but carries no Image component, and the fader must leave it as it is.
        make("Fader").AddComponent<DoneSceneFadeInOut>().image = &bare;
    }
    step(3);
    EXPECT_TRUE(bare.activeSelf());
}

} // namespace
} // namespace tv
