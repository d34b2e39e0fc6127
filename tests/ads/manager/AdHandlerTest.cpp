/*
 * Drives the handler's alternation and reward button through a fake that logs calls by name and
 * keeps the pending reward callback until GrantReward runs it. A test makes requests, compares the
 * call log, then grants the reward to see who is paid.
 */
#include "ads/manager/AdHandler.h"
#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

using test::FakeAdHandler;
using Calls = std::vector<std::string>;

class AdHandlerTest : public test::AdsFixture {
protected:
    FakeAdHandler& ads = make("Ads").AddComponent<FakeAdHandler>();
};

TEST_F(AdHandlerTest, RewardedAdsBothAlternatesStartingWithTheVideo) {
    for (int i = 0; i < 3; ++i) {
        ads.ShowRewardedAdsBoth([] {});
    }
    // Three requests are needed: the third shows that the turn goes back to the video instead of
    // staying on the rewarded interstitial.
    EXPECT_EQ(ads.calls(), (Calls{"ShowRewardedVideo", "ShowRewardedInterstitialAd", "ShowRewardedVideo"}));
}

TEST_F(AdHandlerTest, AlternationPassesTheCallersReward) {
    int paid = 0;
    ads.ShowRewardedAdsBoth([&] { ++paid; });
    ASSERT_TRUE(ads.GrantReward());
    EXPECT_EQ(paid, 1);
}

TEST_F(AdHandlerTest, RewardVideoButtonPaysThroughGiveReward) {
    test::LogCapture log;
    ads.ShowRewardVideo();
    ads.ShowRewardVideo();
    EXPECT_EQ(ads.calls(), (Calls{"ShowRewardedVideo", "ShowRewardedInterstitialAd"}));

    ASSERT_TRUE(ads.GrantReward());
    EXPECT_EQ(log.count("RewardGiven"), 1);
}

// Logs set to true stands for debug lines off here; AdsManagerThread sets it to false before
// reading its debug lines.
TEST_F(AdHandlerTest, GiveRewardIsLoggedEvenWithDebugLinesOff) {
    test::LogCapture log;
    AdsManager::Logs = true;
    ads.GiveReward();
    EXPECT_EQ(log.count("RewardGiven"), 1);
}

TEST_F(AdHandlerTest, AButtonRewardArrivingAfterItsObjectIsGoneIsDropped) {
    test::LogCapture log;
    ads.ShowRewardVideo();
    core::Destroy(&ads.gameObject());
    // The callback outlives its object, so GrantReward still finds one to run and the dropped
    // reward shows only in the log count.
    ASSERT_TRUE(ads.GrantReward());
    EXPECT_EQ(log.count("RewardGiven"), 0);
}

TEST_F(AdHandlerTest, ScreensFindTheHandlerAsTheLiveAdHandler) {
    EXPECT_EQ(core::FindObjectOfType<AdHandler>(), &ads);
    ads.gameObject().SetActive(false);
    EXPECT_EQ(core::FindObjectOfType<AdHandler>(), nullptr);
}

} // namespace
} // namespace tv
