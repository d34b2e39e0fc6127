#include "ads/LiveAdsFixture.h"
#include "platform/core/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

using Fill = services::FillPolicy::Fill;
using Viewer = services::FillPolicy::Viewer;

class Rewarded : public test::LiveAdsFixture {
protected:
    std::vector<std::string> answers;

    void request() {
        ads->ShowRewardedVideo([this] { answers.push_back("success"); },
                               [this] { answers.push_back("fail"); });
    }
    // No first-network rewarded video; the request then goes on to the rewarded interstitial.
    void withoutAVideo() { set("rewarded-high", Fill::NoFill); }
};

TEST_F(Rewarded, AReadyVideoPaysWhenItOpensAndReloadsOnceClosed) {
    warmUp();
    request();
    step(2);
    EXPECT_EQ(answers, std::vector<std::string>{"success"}) << "paid as it opens, before it is watched";
    EXPECT_TRUE(sent("Admob_rAd_Displayed_H_Ecpm"));
    EXPECT_TRUE(appOpen->AdShowing);
    watch();
    EXPECT_TRUE(sent("Admob_rAd_Closed_H_Ecpm"));
    EXPECT_EQ(count("Admob_rAd_LoadRequest_H_Ecpm"), 2);
    EXPECT_EQ(answers, std::vector<std::string>{"success"}) << "a request is answered once";
}

// A load asked while the video is up (the fallback's entries, a scene's button) must not replace it: the
// replaced video would report nothing more, and its close with its reload would be lost.
TEST_F(Rewarded, ALoadWhileTheVideoIsUpWaitsForItsClose) {
    warmUp();
    request();
    step(2);
    ads->LoadRewardedVideo();
    runFor(1.0);
    EXPECT_EQ(count("Admob_rAd_LoadRequest_H_Ecpm"), 1) << "nothing loads while the video is up";
    watch();
    EXPECT_TRUE(sent("Admob_rAd_Closed_H_Ecpm"));
    EXPECT_EQ(count("Admob_rAd_LoadRequest_H_Ecpm"), 2);
    runFor(1.0);
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(Rewarded, AVideoThatFailsToShowRunsFailAndLoadsTheSecondNetwork) {
    set("rewarded-high", Fill::FailsToShow);
    warmUp();
    request();
    runFor(1.0);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
    EXPECT_TRUE(sent("Admob_rAd_NoInventery_H_Ecpm"));
    EXPECT_TRUE(AdsManager::VantorRewarded);
    EXPECT_TRUE(placements.isLoaded("vantor-rewarded"));
}

TEST_F(Rewarded, TheRewardedInterstitialPaysWhenItGrantsItsRewardAndFailsOnItsShowFailure) {
    for (const Fill fill : {Fill::Fills, Fill::FailsToShow}) {
        SCOPED_TRACE(fill == Fill::Fills ? "shows" : "fails to show");
        AdsManager::ResetForTests();
        answers.clear();
        withoutAVideo();
        set("rewarded-int", fill);
        build(fill == Fill::Fills ? "Ads1" : "Ads2");
        runFor(kWarmUp);
        ASSERT_TRUE(ads->IsRewardedInterstitialAdReady());
        request();
        step(2);
        EXPECT_TRUE(answers.empty() || fill == Fill::FailsToShow) << "the reward waits for the end";
        watch();
        EXPECT_EQ(answers, std::vector<std::string>{fill == Fill::Fills ? "success" : "fail"});
        EXPECT_EQ(ads->IsRewardedInterstitialAdReady(), fill == Fill::FailsToShow)
            << "a failed show leaves the advert marked as loaded";
        core::Destroy(&ads->gameObject());
        step();
    }
}

// When the rewarded video has fallen back to the second network, that network's completed show pays the
// game's request; a skipped or unclear one pays nothing and loads nothing.
TEST_F(Rewarded, TheSecondNetworkPaysACompletedShowOnly) {
    struct Case {
        Viewer viewer;
        bool paid;
    };
    for (const Case c :
         {Case{Viewer::Watches, true}, Case{Viewer::Skips, false}, Case{Viewer::Unknown, false}}) {
        SCOPED_TRACE(static_cast<int>(c.viewer));
        AdsManager::ResetForTests();
        answers.clear();
        set("rewarded-high", Fill::FailsToShow);
        set("rewarded-int", Fill::NoFill);
        set("vantor-rewarded", Fill::Fills, c.viewer);
        build("Ads" + std::to_string(static_cast<int>(c.viewer)));
        runFor(kWarmUp);
        request();
        runFor(1.0);
        ASSERT_EQ(answers, std::vector<std::string>{"fail"});
        answers.clear();
        const int showsBefore = placements.showCount();
        request();
        watch();
        runFor(1.0);
        EXPECT_EQ(placements.showCount(), showsBefore + 1);
        EXPECT_EQ(answers, c.paid ? std::vector<std::string>{"success"} : std::vector<std::string>{});
        EXPECT_EQ(placements.isLoaded("vantor-rewarded"), c.paid) << "only a completed show loads it again";
        core::Destroy(&ads->gameObject());
        step();
    }
}

// A game request that ends on the second network and fails to show there is answered like a first-network
// failure, through Fail, and hands the rewarded video back to the first network.
TEST_F(Rewarded, ASecondNetworkShowFailureRunsFailAndHandsTheVideoBack) {
    set("rewarded-high", Fill::FailsToShow);
    set("rewarded-int", Fill::NoFill);
    set("vantor-rewarded", Fill::FailsToShow);
    warmUp();
    request();
    runFor(1.0);
    ASSERT_TRUE(AdsManager::VantorRewarded);
    answers.clear();
    request();
    runFor(1.0);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
    EXPECT_TRUE(AdsManager::RewardVideo_High_Ecpm);
    EXPECT_FALSE(AdsManager::VantorRewarded);
    EXPECT_EQ(AdHandler::rAdStatus.load(), AdsLoadingStatus::Loaded);
}

// A scene button's callback-style request is paid through its own callback (the video as it opens, the
// rewarded interstitial when it grants its reward), never through a game request left unanswered before it.
TEST_F(Rewarded, ACallbackStyleRequestIsPaidThroughItsOwnCallback) {
    build();
    request();
    runFor(kWarmUp);
    int paid = 0;
    ads->ShowRewardedAdsBoth([&] { ++paid; });
    step(2);
    EXPECT_EQ(paid, 1) << "the video pays as it opens";
    watch();
    ads->ShowRewardedAdsBoth([&] { ++paid; });
    watch();
    EXPECT_EQ(paid, 2) << "the rewarded interstitial pays when it grants its reward";
    EXPECT_TRUE(answers.empty());
}

// The screen that asked is gone once another scene is up: its reward must not reach it.
TEST_F(Rewarded, ARequestIsDroppedWhenAnotherSceneLoadsBeforeItIsAnswered) {
    engine.scenes().Register("Next", [](core::Engine& e) { e.CreateObject("NextScreen"); });
    warmUp();
    request();
    core::SceneManager::LoadScene("Next");
    runFor(1.0);
    EXPECT_TRUE(sent("Admob_rAd_Displayed_H_Ecpm"));
    EXPECT_TRUE(answers.empty());
}

TEST_F(Rewarded, ASecondRequestBeforeTheFirstOpensIsTheOneAnswered) {
    warmUp();
    ads->ShowRewardedVideo([this] { answers.push_back("first"); }, [] {});
    ads->ShowRewardedVideo([this] { answers.push_back("second"); }, [] {});
    step(2);
    EXPECT_EQ(answers, std::vector<std::string>{"second"});
}

TEST_F(Rewarded, WithNothingToShowNeitherActionRuns) {
    withoutAVideo();
    set("rewarded-int", Fill::NoFill);
    warmUp();
    request();
    runFor(1.0);
    EXPECT_TRUE(answers.empty());
}

// A failed load must not hold either kind in Loading, or no later load would ever run.
TEST_F(Rewarded, FailedLoadsLetALaterLoadRun) {
    withoutAVideo();
    set("rewarded-int", Fill::NoFill);
    warmUp();
    EXPECT_EQ(AdHandler::rAdStatus.load(), AdsLoadingStatus::NoInventory);
    EXPECT_EQ(AdHandler::riAdStatus.load(), AdsLoadingStatus::NoInventory);
    inventory.Clear("rewarded-high");
    inventory.Clear("rewarded-int");
    ads->LoadRewardedVideo();
    ads->LoadRewardedInterstitial();
    runFor(1.0);
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->IsRewardedInterstitialAdReady());
}

} // namespace
} // namespace tv
