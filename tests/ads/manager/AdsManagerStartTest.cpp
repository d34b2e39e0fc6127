/*
 * Runs the live manager against fake networks and follows its start by sent events, loaded adverts
 * and stored settings. Tests set connectivity, prefs or test mode first, because the start acts on
 * them, then build the manager and advance time in small stretches. The order checked is
 * initialisation, then the rewarded loads, then the remaining kinds two seconds later. Other cases
 * cover a second manager arriving with a new scene and the effect of the "RemoveAds" setting.
 */
#include "ads/LiveAdsFixture.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using services::FillPolicy;

class AdsManagerStart : public test::LiveAdsFixture {};

TEST_F(AdsManagerStart, OnlineBothNetworksStartAtOnceAndTheRemainingAdsLoadTwoSecondsLater) {
    build();
    step();
    EXPECT_TRUE(sent("AdmobInitializing"));
    EXPECT_FALSE(ads->isAdmobInitialized);
    runFor(0.5);
    ASSERT_TRUE(ads->isAdmobInitialized);
    EXPECT_TRUE(sent("Admob_rAd_LoadRequest_H_Ecpm"));
    EXPECT_TRUE(sent("Admob_riAd_LoadRequest_H_Ecpm"));
    EXPECT_TRUE(sent("vantor_advertisement_initialized_done"));
    EXPECT_EQ(placements.gameId(), "game-1");
    EXPECT_FALSE(placements.testMode());
    // Half a second in, the rewarded kinds have been requested but the medium banner has not,
    // which separates the two waves of loads.
    EXPECT_FALSE(sent("Admob_MB_LoadRequest_M_Ecpm"));

    runFor(2.0);
    EXPECT_TRUE(sent("Admob_MB_LoadRequest_M_Ecpm"));
    EXPECT_TRUE(sent("Admob_iAd_LoadRequest_H_Ecpm"));
    // The extra second lets the loads just requested finish, since a sent request does not yet
    // mean a ready advert.
    runFor(1.0);
    EXPECT_TRUE(ads->IsSmallFirstBannerReady());
    EXPECT_TRUE(ads->IsSecondBannerReady());
    EXPECT_TRUE(ads->IsMediumBannerReady());
    EXPECT_TRUE(ads->IsInterstitialAdReady());
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->IsRewardedInterstitialAdReady());
    EXPECT_TRUE(appOpen->IsAdAvailable());
    EXPECT_FALSE(sent("AdmobInitialized")) << "the finished initialisation has no event";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("showBanner2", -1), 0);
}

TEST_F(AdsManagerStart, TestModeTakesTheTestIdsAndStartsTheSecondNetworkInTestMode) {
    AdsManager& manager = build("AdsManager", true, true);
    runFor(test::LiveAdsFixture::kWarmUp);
    EXPECT_EQ(manager.ADMOB_ID.IntersitialID, "test-int-high");
    EXPECT_EQ(placements.gameId(), "test-game-1");
    EXPECT_TRUE(placements.testMode());
    ASSERT_TRUE(manager.IsInterstitialAdReady());
}

// Offline, the start waits five seconds of real time (a paused game does not stretch it) and does not
// claim to be initialised while it waits; then both networks start whatever the network, and the loads
// that follow stop at their online test.
TEST_F(AdsManagerStart, OfflineTheStartWaitsFiveRealSecondsWithoutClaimingToBeInitialised) {
    network.set(services::NetworkReachability::NotReachable);
    build();
    step();
    // With the time scale at zero, a wait counted in game time would never end, so the start seen
    // below proves the wait uses real time.
    core::Time::setTimeScale(0.0f);
    runFor(4.9);
    EXPECT_FALSE(sent("AdmobInitializing"));
    EXPECT_FALSE(ads->isAdmobInitialized);
    // 4.9 and 0.2 seconds add up to 5.1, so the two runs bracket the five-second wait.
    runFor(0.2);
    EXPECT_TRUE(sent("AdmobInitializing"));
    runFor(0.5);
    EXPECT_TRUE(ads->isAdmobInitialized);
    EXPECT_FALSE(sent("Admob_rAd_LoadRequest_H_Ecpm"));

    // The start does not repeat the load it skipped offline here, so the test asks for it once the
    // network is back.
    network.set(services::NetworkReachability::ReachableViaCarrierDataNetwork);
    ads->LoadRewardedVideo();
    runFor(1.0);
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(AdsManagerStart, AManagerInTheNextSceneRemovesItselfAndTheFirstKeepsAnswering) {
    AdsManager& first = warmUp();
    engine.scenes().Register("Next", [this](core::Engine&) { build("SecondAds"); });
    core::SceneManager::LoadScene("Next");
    step(2);
    EXPECT_EQ(AdsManager::instance(), &first);
    EXPECT_EQ(core::GameObject::Find("SecondAds"), nullptr);
    EXPECT_NE(core::GameObject::Find("AdsManager"), nullptr);
    EXPECT_TRUE(first.IsInterstitialAdReady());
    // A count of one covers both managers: the first started the network and the second removed
    // itself without doing so.
    EXPECT_EQ(sdk.initializeCount(), 1) << "the copy starts no network";
}

// "RemoveAds" switches off every kind but the rewarded ones.
TEST_F(AdsManagerStart, RemoveAdsStopsEveryKindButTheRewardedOnes) {
    prefs::PlayerPrefs::SetInt("RemoveAds", 1);
    warmUp();
    for (const char* load : {"Admob_iAd_LoadRequest_H_Ecpm", "Admob_MB_LoadRequest_M_Ecpm"}) {
        EXPECT_FALSE(sent(load)) << load;
    }
    EXPECT_FALSE(ads->smallBanner(1).mediumView());
    EXPECT_FALSE(appOpen->advert());
    ads->showWaitInterstitial();
    ads->Show_SmallBanner1();
    ads->ShowMediumBanner();
    // The waiting overlay must stay hidden too, or the player would face a wait for an advert that
    // is never coming.
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(banners().empty());

    int paid = 0;
    ASSERT_TRUE(ads->IsRewardedAdReady());
    ads->ShowRewardedVideo([&] { ++paid; }, [] {});
    step(2);
    EXPECT_EQ(paid, 1);
}

} // namespace
} // namespace tv
