/*
 * Checks how the manager instance is found and how rewarded requests are stored, routed and paid,
 * with a fake handler in place of real adverts. The ready flags decide which kind a request may
 * show, and the fake logs both the readiness questions and the shows. GrantReward then runs the
 * callback handed over by the last show, as an ad network would do later. The instance, load
 * statuses and log switch are process-wide, so ResetForTests has to clear them between tests.
 */
#include "ads/manager/AdsManager.h"
#include "ads/fullscreen/AppOpenAdManager.h"
#include "platform/core/scenes/SceneManager.h"
#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

using test::FakeAdHandler;
using Calls = std::vector<std::string>;

class AdsManagerTest : public test::AdsFixture {};

// A plain TEST keeps the fixture, and with it the engine, out of the way; the reset drops a
// manager cached by an earlier test.
TEST(AdsManagerInstance, IsEmptyWithoutAnEngine) {
    AdsManager::ResetForTests();
    EXPECT_EQ(AdsManager::instance(), nullptr);
}

TEST_F(AdsManagerTest, InstanceIsEmptyWhenNoManagerExists) {
    make("Screen");
    EXPECT_EQ(AdsManager::instance(), nullptr);
}

TEST_F(AdsManagerTest, InstanceFindsTheLiveManagerAndKeepsItAcrossSceneLoads) {
    engine.scenes().Register("Second", [](core::Engine& e) { e.CreateObject("SecondScreen"); });
    core::GameObject& holder = make("AdsManager");
    auto& manager = holder.AddComponent<FakeAdHandler>();

    ASSERT_EQ(AdsManager::instance(), &manager);
    EXPECT_TRUE(holder.keptAcrossLoads());

    core::SceneManager::LoadScene("Second");
    step();
    // Finding the new scene's object proves that the load took place; without it, the surviving
    // manager would prove nothing.
    ASSERT_NE(core::GameObject::Find("SecondScreen"), nullptr);
    EXPECT_EQ(AdsManager::instance(), &manager);
}

TEST_F(AdsManagerTest, InstanceLooksAgainOnceTheCachedManagerIsGone) {
    auto& first = make("Ads1").AddComponent<FakeAdHandler>();
    ASSERT_EQ(AdsManager::instance(), &first);
    core::Destroy(&first.gameObject());
    // The lookup comes before the next step, so a destroyed manager must count as gone at once,
    // not only when the frame removes it.
    EXPECT_EQ(AdsManager::instance(), nullptr);

    step();
    auto& second = make("Ads2").AddComponent<FakeAdHandler>();
    EXPECT_EQ(AdsManager::instance(), &second);
}

TEST_F(AdsManagerTest, RewardedRequestWithNothingAvailableRunsNeitherAction) {
    auto& ads = make("Ads").AddComponent<FakeAdHandler>();
    int success = 0;
    int fail = 0;
    ads.ShowRewardedVideo([&] { ++success; }, [&] { ++fail; });

    // The log shows both kinds being asked about in order of preference, with no show after them,
    // so there is no reward callback to grant.
    EXPECT_EQ(ads.calls(), (Calls{"IsRewardedAdReady", "IsRewardedInterstitialAdReady"}));
    EXPECT_FALSE(ads.GrantReward());
    EXPECT_EQ(success, 0);
    EXPECT_EQ(fail, 0);
}

TEST_F(AdsManagerTest, RewardedRequestPrefersTheVideoThenTheRewardedInterstitial) {
    auto& ads = make("Ads").AddComponent<FakeAdHandler>();
    int paid = 0;
    ads.ready.rewardedAd = true;
    ads.ready.rewardedInterstitial = true;
    ads.ShowRewardedVideo([&] { ++paid; }, [] {});
    // The actions list leaves out the readiness questions that the calls list below includes.
    EXPECT_EQ(ads.actions(), Calls{"ShowRewardedVideo"});

    ads.clearCalls();
    ads.ready.rewardedAd = false;
    ads.ShowRewardedVideo([&] { ++paid; }, [] {});
    EXPECT_EQ(ads.calls(),
              (Calls{"IsRewardedAdReady", "IsRewardedInterstitialAdReady", "ShowRewardedInterstitialAd"}));

    EXPECT_TRUE(ads.GrantReward());
    // Two requests were made but one reward was granted, so the shared counter ends at 1.
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, ASecondRequestReplacesBothStoredActions) {
    auto& ads = make("Ads").AddComponent<FakeAdHandler>();
    std::vector<std::string> ran;
    // Nothing is ready for this request, so nothing is shown; the second one must still replace
    // its success and its fail action.
    ads.ShowRewardedVideo([&] { ran.push_back("first success"); }, [&] { ran.push_back("first fail"); });
    ads.ready.rewardedAd = true;
    ads.ShowRewardedVideo([&] { ran.push_back("second success"); }, [&] { ran.push_back("second fail"); });
    // The stored actions are run directly, so the check does not depend on an advert finishing or
    // failing.
    ads.successAction();
    ads.failAction();
    EXPECT_EQ(ran, (Calls{"second success", "second fail"}));
}

TEST_F(AdsManagerTest, TheRewardPaidIsThatOfTheLatestRequest) {
    auto& ads = make("Ads").AddComponent<FakeAdHandler>();
    std::vector<std::string> ran;
    ads.ready.rewardedAd = true;
    ads.ShowRewardedVideo([&] { ran.push_back("first"); }, [] {});
    ads.ready.rewardedAd = false;
    // This request shows nothing, yet it takes over the reward of the video already shown. The
    // callback given to that video therefore looks up the stored success action when it pays, not
    // when the show begins. Capturing the action at show time would pay "first" here.
    ads.ShowRewardedVideo([&] { ran.push_back("second"); }, [] {});
    ASSERT_TRUE(ads.GrantReward());
    EXPECT_EQ(ran, Calls{"second"});
}

TEST_F(AdsManagerTest, ARewardArrivingAfterTheManagerIsGoneRunsNothing) {
    auto& ads = make("Ads").AddComponent<FakeAdHandler>();
    ads.ready.rewardedAd = true;
    int paid = 0;
    ads.ShowRewardedVideo([&] { ++paid; }, [] {});
    core::Destroy(&ads.gameObject());
    // True means that a callback was held and run; the manager's absence must stop the payment
    // inside it.
    EXPECT_TRUE(ads.GrantReward());
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, ResetForTestsRestoresTheProcessWideState) {
    make("Ads").AddComponent<FakeAdHandler>();
    make("AppOpen").AddComponent<AppOpenAdManager>();
    ASSERT_NE(AdsManager::instance(), nullptr);
    // The statuses and the log switch are moved off their reset values first, so that the checks
    // after the reset can fail.
    AdHandler::iAdStatus = AdsLoadingStatus::Loading;
    AdHandler::mediumBannerStatus = AdsLoadingStatus::NoInventory;
    AdsManager::Logs = true;

    AdsManager::ResetForTests();

    EXPECT_EQ(AdHandler::iAdStatus.load(), AdsLoadingStatus::NotLoaded);
    EXPECT_EQ(AdHandler::mediumBannerStatus.load(), AdsLoadingStatus::NotLoaded);
    EXPECT_FALSE(AdsManager::Logs);
    EXPECT_FALSE(AppOpenAdManager::Instance);
}

} // namespace
} // namespace tv
