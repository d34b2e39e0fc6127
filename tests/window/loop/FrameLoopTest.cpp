#include "window/WindowFixture.h"

#include "ads/manager/AdsManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/window/loop/AdvertCover.h"
#include "platform/window/loop/FrameLoop.h"
#include "platform/window/loop/FramePacer.h"
#include "state/CoinBalance.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>

namespace tv::test {
namespace {

TEST(FramePacer, HoldsFramesToTheRefreshOrToSixtyASecond) {
    const struct {
        const char* name;
        bool vsync;
        double refresh;
        double period;
    } kCases[] = {{"no vsync: the cap", false, 144.0, 1.0 / 60.0},
                  {"vsync at 60 Hz: a tenth under the refresh", true, 60.0, 0.9 / 60.0},
                  {"vsync at 144 Hz", true, 144.0, 0.9 / 144.0},
                  {"vsync, the refresh unknown: taken as 60", true, 0.0, 0.9 / 60.0}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        window::FramePacer pacer(each.vsync, each.refresh, 10.0);
        EXPECT_NEAR(pacer.period(), each.period, 1e-9);
        // A frame that took a millisecond waits out the rest of the period.
        EXPECT_NEAR(pacer.WaitAfterFrame(10.001), each.period - 0.001, 1e-9);
    }
}

TEST(FramePacer, ALateFrameIsFollowedAtOnceWithoutCatchingUpAfter) {
    window::FramePacer pacer(false, 0.0, 0.0);
    const double period = pacer.period();
    EXPECT_NEAR(pacer.WaitAfterFrame(0.005), period - 0.005, 1e-9);
    // The next frame began at one period and ran for three: no wait, and the one after keeps a full period.
    EXPECT_EQ(pacer.WaitAfterFrame(4.0 * period), 0.0);
    EXPECT_NEAR(pacer.WaitAfterFrame(4.0 * period + 0.002), period - 0.002, 1e-9);
    // A swap that waited for the refresh leaves nothing to wait.
    EXPECT_EQ(pacer.WaitAfterFrame(6.0 * period), 0.0);
}

// The window's loop on a clock whose waits move its time on, so a turn takes the pacer's period and the
// test never sleeps.
class FrameLoopWindow : public WindowFixture {
protected:
    double clockTime = 0.0;
    std::unique_ptr<window::FrameLoop> loop;

    void SetUp() override {
        // The ad networks' state is the process's, as on a phone; each test starts the app afresh.
        AdsManager::ResetForTests();
        WindowFixture::SetUp();
        loop = std::make_unique<window::FrameLoop>(
            session->engine(), *window,
            window::FrameClock{[this] { return clockTime; },
                               [this](double seconds) { clockTime += seconds; }});
        start(SceneNames::kStartUp);
        session->RunFor(6.0);
        ASSERT_EQ(session->engine().scenes().activeScene().name, SceneNames::kMainMenu);
        clickOn("DailyRewardsCrossButton");
        session->RunFor(0.5);
    }

    // Turns the loop until `done` or `seconds` of the clock have passed; whether `done` came.
    template <class Done> bool turnUntil(Done done, double seconds) {
        const double end = clockTime + seconds;
        while (!done() && clockTime < end) {
            if (!loop->Turn()) {
                return false;
            }
        }
        return done();
    }
    void turnFor(double seconds) {
        turnUntil([] { return false; }, seconds);
    }
    bool advertUp() const {
        return session->engine().system<services::MobileAdsService>().fullScreenShowing();
    }
    double scaledTime() const { return session->engine().frameTime().time; }
    double realTime() const { return session->engine().frameTime().unscaledTime; }

    // The advert up now stays up with the game paused behind its cover and scaled time standing still, then
    // closes by itself, and the game runs again.
    void expectTheAdvertToCloseByItself() {
        ASSERT_TRUE(advertUp());
        EXPECT_TRUE(session->engine().applicationPaused());
        const double scaled = scaledTime();
        const double opened = realTime();
        turnFor(1.0);
        EXPECT_GT(Region::PaintedFraction(shot(), {0, 0}, window->size(),
                                          {window::AdvertCover::kColor.r, window::AdvertCover::kColor.g,
                                           window::AdvertCover::kColor.b}),
                  0.8)
            << "the advert's cover is not drawn";
        ASSERT_TRUE(turnUntil([this] { return !advertUp(); }, 10.0)) << "the advert never closed";
        EXPECT_NEAR(realTime() - opened, services::MobileAdsService::kWatchSeconds, 0.1);
        EXPECT_EQ(scaledTime(), scaled) << "game frames ran behind the advert";
        turnFor(0.5);
        EXPECT_FALSE(session->engine().applicationPaused());
        EXPECT_GT(scaledTime(), scaled + 0.4) << "the game does not step again";
    }
};

TEST_F(FrameLoopWindow, TheStoresRewardedVideoClosesByItselfAndPays) {
    clickOn("StoreButton");
    session->RunFor(0.5);
    const int before = CoinBalance::Get();
    clickOn("StoreOffer1Button");
    ASSERT_TRUE(turnUntil([this] { return advertUp(); }, 3.0)) << "the rewarded video did not open";
    expectTheAdvertToCloseByItself();
    EXPECT_GT(CoinBalance::Get(), before) << "the reward was not paid";
}

TEST_F(FrameLoopWindow, InTheBackgroundNoFrameRunsAndTheAppOpenAdvertShowsOnReturn) {
    turnFor(2.0); // the app-open advert loads
    const auto focus = [this](Uint8 change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window->windowId();
        event.window.event = change;
        SDL_PushEvent(&event);
    };
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    const double away = realTime();
    ASSERT_TRUE(loop->Turn());
    EXPECT_TRUE(session->engine().applicationPaused());
    EXPECT_EQ(realTime(), away) << "a frame ran in the background";
    EXPECT_FALSE(advertUp());

    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(turnUntil([this] { return advertUp(); }, 1.0)) << "no app-open advert on return";
    expectTheAdvertToCloseByItself();
}

TEST_F(FrameLoopWindow, AClickOnTheAdvertPressesNothingUnderIt) {
    clickOn("StoreButton");
    session->RunFor(0.5);
    clickOn("StoreOffer1Button");
    ASSERT_TRUE(turnUntil([this] { return advertUp(); }, 3.0));
    clickOn("StoreCloseButton");
    ASSERT_TRUE(turnUntil([this] { return !advertUp(); }, 10.0));
    turnFor(0.5);
    const core::GameObject* store = core::GameObject::Find("StorePanel");
    EXPECT_TRUE(store != nullptr && store->activeInHierarchy()) << "the click went through the advert";
}

} // namespace
} // namespace tv::test
