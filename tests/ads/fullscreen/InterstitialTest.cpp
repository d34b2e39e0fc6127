#include "ads/LiveAdsFixture.h"
#include "ads/fullscreen/loadInterstitial.h"
#include "ads/fullscreen/showInterstitial.h"
#include "platform/core/time/Time.h"
#include "state/SceneHandOff.h"
#include "support/FakeAdHandler.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Fill = services::FillPolicy::Fill;

class Interstitial : public test::LiveAdsFixture {
protected:
    // The wait overlay's half second, then the frame in which the SDK's first events are handled.
    void waitThroughTheOverlay() { runFor(double{loadingInt::kWaitSeconds} + 0.05); }
};

TEST_F(Interstitial, AReadyOneShowsBehindTheOverlayEvenWhilePausedAndReloadsOnceClosed) {
    warmUp();
    ASSERT_TRUE(ads->IsInterstitialAdReady());
    const auto shown = ads->interstitial().advert();
    core::Time::setTimeScale(0.0f);
    ads->showWaitInterstitial();
    EXPECT_TRUE(overlay->activeSelf());
    waitThroughTheOverlay();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(sent("Admob_iAd_WillDisplay_H_Ecpm"));
    EXPECT_TRUE(sent("Admob_iAd_Displayed_H_Ecpm"));
    EXPECT_TRUE(sent("Admob_iAd_Loaded_H_Ecpm"));
    EXPECT_EQ(AdHandler::iAdStatus.load(), AdsLoadingStatus::NotLoaded) << "opened after the impression";
    EXPECT_TRUE(sdk.fullScreenShowing());
    EXPECT_EQ(AdsManager::Int_Vantor.size(), 0u);

    watch();
    EXPECT_TRUE(sent("Admob_iAd_Closed_H_Ecpm"));
    EXPECT_TRUE(shown->destroyed());
    EXPECT_NE(ads->interstitial().advert(), shown) << "the closed advert is not asked anything again";
    EXPECT_EQ(count("Admob_iAd_LoadRequest_H_Ecpm"), 2) << "a closed interstitial reloads at once";
    runFor(1.0);
    EXPECT_TRUE(ads->IsInterstitialAdReady());
    EXPECT_FALSE(appOpen->AdShowing) << "the resume after our advert cleared the flag and showed nothing";
    EXPECT_TRUE(appOpen->IsAdAvailable());
}

TEST_F(Interstitial, WithNothingReadyTheOverlayStaysOff) {
    set("int-high", Fill::NoFill);
    warmUp();
    ads->showWaitInterstitial();
    EXPECT_FALSE(overlay->activeSelf());
}

// The upper unit fails to show: the second network's placement is loaded and shown in its place, and
// whatever that show does (completes or fails) hands the interstitial back to the upper unit.
TEST_F(Interstitial, AnUpperUnitShowFailureFallsBackToTheSecondNetworkWhichHandsItBack) {
    for (const Fill secondNetwork : {Fill::Fills, Fill::FailsToShow}) {
        SCOPED_TRACE(secondNetwork == Fill::Fills ? "second network completes" : "second network fails");
        AdsManager::ResetForTests();
        set("int-high", Fill::FailsToShow);
        set("vantor-int", secondNetwork);
        build(secondNetwork == Fill::Fills ? "Ads1" : "Ads2");
        runFor(kWarmUp);
        ads->ShowInterstitialAd();
        runFor(1.0);
        EXPECT_TRUE(sent("Admob_iAd_NoInventery_H_Ecpm"));
        EXPECT_TRUE(sent("Load_Vantor_Int"));
        EXPECT_FALSE(AdsManager::Interstitial_HighEcpm);
        ASSERT_TRUE(AdsManager::VantorAds);
        EXPECT_EQ(AdHandler::iAdStatus.load(), AdsLoadingStatus::Loaded);

        ads->showWaitInterstitial();
        ASSERT_TRUE(overlay->activeSelf()) << "the second network is trusted on its flag";
        waitThroughTheOverlay();
        EXPECT_TRUE(sent("vantor_interstitial_loaded"));
        watch();
        EXPECT_TRUE(AdsManager::Interstitial_HighEcpm);
        EXPECT_FALSE(AdsManager::VantorAds);
        core::Destroy(&ads->gameObject());
        step();
        analytics.clear();
    }
}

// The second network's failed load leaves that network selected (its show failure is the way back to the
// first network) but reads as no inventory, not as loaded.
TEST_F(Interstitial, ASecondNetworkLoadFailureKeepsItSelectedUntilItsShowFails) {
    set("int-high", Fill::FailsToShow);
    set("vantor-int", Fill::NoFill);
    warmUp();
    ads->ShowInterstitialAd();
    runFor(1.0);
    EXPECT_EQ(AdHandler::iAdStatus.load(), AdsLoadingStatus::NoInventory);
    ASSERT_TRUE(AdsManager::VantorAds);
    ads->ShowInterstitialAd();
    runFor(0.1);
    EXPECT_TRUE(AdsManager::Interstitial_HighEcpm);
    EXPECT_FALSE(sdk.fullScreenShowing());
}

TEST_F(Interstitial, AFailedLoadDoesNotHoldTheKindInLoading) {
    set("int-high", Fill::NoFill);
    warmUp();
    EXPECT_TRUE(sent("Interstitial ad failed to load an ad with error : Code: 3, Message: No fill."));
    EXPECT_NE(AdHandler::iAdStatus.load(), AdsLoadingStatus::Loading);
    inventory.Clear("int-high");
    ads->LoadInterstitialAd();
    runFor(1.0);
    EXPECT_TRUE(ads->IsInterstitialAdReady());
}

// An upper-unit failure leaves its entry in the fallback event; back on the upper unit, the next load adds
// another before any success takes one out, so the next failure runs the load twice, and both runs ask the
// second network. This is how the fallback is meant to behave.
TEST_F(Interstitial, EntriesLeftByAFailureMakeTheNextFailureLoadTwice) {
    set("int-high", Fill::FailsToShow);
    warmUp();
    ads->ShowInterstitialAd();
    runFor(1.0);
    ASSERT_EQ(count("Load_Vantor_Int"), 1);
    EXPECT_EQ(AdsManager::Int_Vantor.size(), 1u);
    ads->ShowInterstitialAd();
    watch();
    ASSERT_TRUE(AdsManager::Interstitial_HighEcpm) << "the completed second-network show handed it back";

    ads->LoadInterstitialAd();
    runFor(1.0);
    EXPECT_EQ(AdsManager::Int_Vantor.size(), 2u);
    ads->ShowInterstitialAd();
    runFor(1.0);
    EXPECT_EQ(count("Load_Vantor_Int"), 3);
}

// Hiding the overlay is what shows the interstitial; a direct show that hides it must not show twice
// (a second show of the same advert fails and would send the kind to the second network).
TEST_F(Interstitial, ADirectShowWhileTheOverlayIsUpShowsOnce) {
    warmUp();
    ads->showWaitInterstitial();
    ads->ShowInterstitialAd();
    runFor(1.0);
    EXPECT_EQ(count("Admob_iAd_WillDisplay_H_Ecpm"), 1);
    EXPECT_FALSE(sent("Admob_iAd_NoInventery_H_Ecpm"));
    EXPECT_TRUE(AdsManager::Interstitial_HighEcpm);
}

TEST_F(Interstitial, AnOverlayWithoutAnAdManagerReportsAndShowsNothing) {
    core::GameObject& lone = make("LoneOverlay");
    lone.AddComponent<loadingInt>();
    test::LogCapture log;
    runFor(1.0);
    EXPECT_FALSE(lone.activeSelf());
    EXPECT_TRUE(log.containsError("no ad manager"));
}

class InterstitialWatcher : public test::AdsFixture {
protected:
    test::FakeAdHandler& ads = make("Ads").AddComponent<test::FakeAdHandler>();
    loadInterstitial& watcher = make("Watcher").AddComponent<loadInterstitial>();

    static int request() { return prefs::PlayerPrefs::GetInt(SceneHandOff::kLoadInterstitialKey, 0); }
    static void ask() {
        prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
    }
};

TEST_F(InterstitialWatcher, ServesARequestOnceAfterThreePointThreeScaledSeconds) {
    ask();
    step();
    ask();
    runFor(3.2);
    EXPECT_EQ(ads.count("LoadInterstitialAd"), 0);
    runFor(0.15);
    EXPECT_EQ(ads.count("LoadInterstitialAd"), 1);
    EXPECT_EQ(request(), 0);
    EXPECT_TRUE(watcher.intLoaded);

    core::Time::setTimeScale(0.0f);
    ask();
    runFor(10.0);
    EXPECT_EQ(ads.count("LoadInterstitialAd"), 1) << "scaled time stands still while paused";
}

TEST_F(InterstitialWatcher, APanelThatAsksWritesTheRequestWithOrWithoutAnAdManager) {
    make("Panel").AddComponent<showInterstitial>();
    EXPECT_EQ(ads.count("showWaitInterstitial"), 1);
    EXPECT_EQ(request(), SceneHandOff::AdRequestPending);

    core::Destroy(&ads.gameObject());
    prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, 0);
    make("Panel2").AddComponent<showInterstitial>();
    EXPECT_EQ(request(), SceneHandOff::AdRequestPending);
    runFor(3.4);
    EXPECT_EQ(request(), 0) << "the watcher clears a request it can't serve";
}

} // namespace
} // namespace tv
