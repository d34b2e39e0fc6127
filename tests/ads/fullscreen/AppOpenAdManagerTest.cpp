/*
 * Tests when the app-open advert loads, shows, expires and reloads, using the real ad manager over
 * simulated networks. A warm-up loads the advert, then a simulated pause and resume or a direct
 * show puts it on screen, and running past the watch time closes it. Closing restores the banners
 * and starts the next load, so many tests keep the earlier advert and compare it with the current
 * one. AdShowing makes one resume pass without an advert, which keeps app-open adverts from
 * following another full-screen advert.
 */
#include "ads/LiveAdsFixture.h"
#include "platform/services/device/DeviceClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Fill = services::FillPolicy::Fill;
using Lines = std::vector<std::string>;

class AppOpen : public test::LiveAdsFixture {
protected:
    // Both calls happen within one frame, so a test steps once afterwards before it looks for the
    // advert on screen.
    void resume() {
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
    }
};

TEST_F(AppOpen, InstanceIsTheManagerCreatedLastAndEmptyOnceItIsDestroyed) {
    auto& first = make("AppOpen1").AddComponent<AppOpenAdManager>();
    auto& second = make("AppOpen2").AddComponent<AppOpenAdManager>();
    EXPECT_EQ(AppOpenAdManager::Instance.get(), &second);
    core::Destroy(&second.gameObject());
    // The handle is empty although the first manager lives on; destroying the newest does not hand
    // the role back.
    EXPECT_FALSE(AppOpenAdManager::Instance);
    EXPECT_TRUE(first.alive());
}

TEST_F(AppOpen, AResumeShowsTheAdvertWithTheBannersHiddenAndItsCloseBringsThemBack) {
    warmUp();
    ads->Show_SmallBanner1();
    ads->Show_SmallBanner2();
    ASSERT_TRUE(appOpen->IsAdAvailable());
    const auto shown = appOpen->advert();
    resume();
    step();
    EXPECT_TRUE(sdk.fullScreenShowing());
    EXPECT_TRUE(banners().empty());
    watch();
    EXPECT_EQ(banners(), (Lines{"banner1-medium@Bottom", "banner2-medium@Top"}));
    runFor(1.0);
    EXPECT_NE(appOpen->advert(), shown) << "closing starts a new load";
    EXPECT_TRUE(appOpen->IsAdAvailable());
}

// The advert on screen is kept until it closes, whether a load is asked for meanwhile or one asked for
// earlier completes meanwhile: a replaced advert reports no close, and the banners would stay hidden.
class AppOpenOnScreen : public AppOpen {
protected:
    void showAndLoad(bool loadInFlight) {
        warmUp();
        ads->Show_SmallBanner1();
        // Two loads are asked for, at 0 and 0.2 seconds, and the show comes at 0.55. With a
        // latency between 0.35 and 0.55 seconds the first has landed by then and the second is
        // still running, so it completes during the half second the advert is on screen.
        if (loadInFlight) {
            appOpen->LoadAppOpenAd();
            runFor(0.2);
            appOpen->LoadAppOpenAd();
            runFor(0.35);
        }
        ASSERT_TRUE(appOpen->IsAdAvailable());
        // Taken after the waits above, because the first of those loads replaces the warm-up
        // advert.
        const auto shown = appOpen->advert();
        appOpen->ShowAppOpenAd();
        step();
        if (!loadInFlight) {
            appOpen->LoadAppOpenAd();
        }
        runFor(0.5);
        EXPECT_EQ(appOpen->advert(), shown);
        watch();
        EXPECT_FALSE(sdk.fullScreenShowing());
        EXPECT_EQ(banners(), (Lines{"banner1-medium@Bottom", "banner2-medium@Top"})) << "its close ran";
        // The close has just started a load, and this second gives it time to finish.
        runFor(1.0);
        EXPECT_NE(appOpen->advert(), shown);
        EXPECT_TRUE(appOpen->IsAdAvailable());
    }
};

TEST_F(AppOpenOnScreen, ALoadAskedWhileItIsUpWaitsForItsClose) {
    showAndLoad(false);
}

TEST_F(AppOpenOnScreen, ALoadCompletingWhileItIsUpReplacesNothing) {
    showAndLoad(true);
}

// The first resume after one of our full-screen adverts shows nothing; the next one shows the app-open
// advert.
TEST_F(AppOpen, NoAppOpenAdvertRightAfterAnInterstitial) {
    warmUp();
    ads->ShowInterstitialAd();
    watch();
    EXPECT_FALSE(sdk.fullScreenShowing());
    // The resume that came with the interstitial's close has already cleared the flag and left the
    // loaded advert unused, so the resume below is the second one.
    EXPECT_FALSE(appOpen->AdShowing);
    EXPECT_TRUE(appOpen->IsAdAvailable());
    resume();
    step();
    EXPECT_TRUE(sdk.fullScreenShowing());
}

TEST_F(AppOpen, AnAdvertFourHoursOldIsNotShownOnResumeButADirectShowStillShowsIt) {
    warmUp();
    // The clock moves by exactly the limit, so an advert that has just reached kExpiryHours
    // already counts as expired.
    engine.system<services::DeviceClock>().Advance(
        services::TimeSpan::FromHours(AppOpenAdManager::kExpiryHours));
    EXPECT_FALSE(appOpen->IsAdAvailable());
    resume();
    step();
    EXPECT_FALSE(sdk.fullScreenShowing());
    // A direct show does not look at the advert's age; expiry holds back just the resume path.
    appOpen->ShowAppOpenAd();
    step();
    EXPECT_TRUE(sdk.fullScreenShowing());
}

TEST_F(AppOpen, FailuresAreReportedAndLeaveNothingAvailable) {
    set("sim-app-open-sample", Fill::NoFill);
    // Capturing starts before the warm-up because the failed load is logged during it.
    test::LogCapture log;
    warmUp();
    EXPECT_TRUE(log.containsError("app open ad failed to load an ad with error : Code: 3"));
    EXPECT_FALSE(appOpen->IsAdAvailable());
    appOpen->ShowAppOpenAd();
    EXPECT_TRUE(log.containsError("App open ad is not ready yet."));

    set("sim-app-open-sample", Fill::FailsToShow);
    // This load succeeds, as the new policy fails at the show; the second after the show covers
    // both that failure and the load it triggers.
    appOpen->LoadAppOpenAd();
    runFor(1.0);
    appOpen->ShowAppOpenAd();
    runFor(1.0);
    EXPECT_TRUE(log.containsError("App open ad failed to open full screen content with error"));
    EXPECT_TRUE(appOpen->advert() && appOpen->advert()->CanShowAd()) << "a failed show loads a new one";
}

// Two loads in flight both complete; the advert the first one brought must not be left behind undestroyed.
TEST_F(AppOpen, OverlappingLoadsKeepOneAdvertAndDestroyTheOther) {
    build();
    runFor(0.5);
    services::FillPolicy slow;
    slow.latency = 2.0;
    inventory.Set("sim-app-open-sample", slow);
    // The latency is fixed when a load is asked for, so clearing the policy on the next line
    // leaves this load at 2 seconds. The load after it uses the default and lands within the first
    // second, which makes it the source of the advert held in "first". By 1.0 + 1.5 = 2.5 seconds
    // the slow load has landed too and replaced it.
    appOpen->LoadAppOpenAd();
    inventory.Clear("sim-app-open-sample");
    appOpen->LoadAppOpenAd();
    runFor(1.0);
    const auto first = appOpen->advert();
    ASSERT_TRUE(first);
    runFor(1.5);
    EXPECT_NE(appOpen->advert(), first);
    EXPECT_TRUE(first->destroyed());
}

// The banners are reached through the ad manager; without one the advert still shows, closes and reloads.
TEST_F(AppOpen, WithoutItsAdManagerTheAdvertStillShowsAndReloads) {
    warmUp();
    appOpen->handler.reset();
    const auto shown = appOpen->advert();
    appOpen->ShowAppOpenAd();
    step();
    EXPECT_TRUE(sdk.fullScreenShowing());
    watch();
    runFor(1.0);
    EXPECT_NE(appOpen->advert(), shown);
    EXPECT_TRUE(appOpen->IsAdAvailable());
}

TEST_F(AppOpen, RemovedAdsLoadAndShowNothingButTheResumeStillClearsTheFlag) {
    // Set before the warm-up, since the manager starts loading there.
    prefs::PlayerPrefs::SetInt("RemoveAds", 1);
    warmUp();
    EXPECT_FALSE(appOpen->advert());
    // Set by hand, as no advert can show here to set it. A flag left standing would make a later
    // resume pass without an advert.
    appOpen->AdShowing = true;
    resume();
    EXPECT_FALSE(appOpen->AdShowing);
}

} // namespace
} // namespace tv
