/*
 * Covers the manager's start-up state, mission failure and completion, pay-outs, rewarded adverts
 * and the slow-motion effects. A test sets a flag or calls a method, runs frames where the result
 * needs them, and then reads the panels, the "currency" balance and the analytics. The fake ad
 * handler counts calls by name and lets the test decide how an advert ends, through GrantReward or
 * failAction. runFor counts real time, so waits on scaled timers grow longer in slow motion.
 */
#include "game/GamePlaySceneFixture.h"

#include "support/LogCapture.h"

#include "platform/core/engine/Engine.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <limits>

namespace tv {
namespace {

using GamePlayManagerStart = test::GamePlaySceneFixture;

// There is no action here: the fixture's frames have already run Start, and the checks read what
// it left behind.
TEST_F(GamePlayManagerStart, ClearsTheMissionFlagsShowsTheChargesAndRacesWithoutDriftScoring) {
    EXPECT_TRUE(GameConstants::isGP);
    EXPECT_FLOAT_EQ(object("BackgroundMusic").GetComponent<audio::AudioSource>()->volume(), 0.15f);
    EXPECT_EQ(GameConstants::Score, 0);
    EXPECT_FALSE(GameConstants::isLevelComplete);
    EXPECT_EQ(text(gpm->nosCounter), "3");
    EXPECT_FALSE(gpm->driftPanel->gameObject().activeSelf());
    EXPECT_FALSE(drift->gameObject().activeSelf());
    EXPECT_EQ(packages::CarSettings::Instance().behaviourType(), 5);
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_TRUE(sent("_SceneStarted"));
}

TEST_F(GamePlayManagerStart, WithoutChargesTheCounterOffersAnAdvertAndTheNitroTouchIsOff) {
    GameConstants::nosCount = 0;
    // Start already ran once with charges in hand, so it is called again to read the emptied
    // count.
    gpm->Start();
    EXPECT_EQ(text(gpm->nosCounter), "AD");
    EXPECT_FALSE(gpm->nosBtn->GetComponent<ui::PointerHold>()->enabled());
}

// --- Mission failure and completion.

class GamePlayManagerMission : public test::GamePlaySceneFixture {
protected:
    // Puts the mission state together by hand, without waiting for an offer: the player sits in
    // cars[2], the drivable twin of parked car 3, with the mission flag set and the countdown
    // object active. The fixture's set-up has to run first, as it finds these parts.
    void SetUp() override {
        GamePlaySceneFixture::SetUp();
        getIntoParkedCar();
        missions->isInMission = true;
        lm->Timer->SetActive(true);
        step();
    }
};

TEST_F(GamePlayManagerMission, ARunOutCountdownFailsTheMissionOnceAndStopsTime) {
    GameConstants::activeLevel = 4;
    GameConstants::isLevelFail = true;
    // Earlier frames may already have asked for this banner, so the test compares against a
    // baseline instead of expecting an absolute count.
    const int mediumRectangles = ads->count("ShowMediumBanner(BottomLeft)");
    // The manager notices the failure flag during a frame; setting it alone changes nothing.
    step();
    EXPECT_TRUE(shown(gpm->levelFailPanel));
    EXPECT_EQ(ads->count("ShowMediumBanner(BottomLeft)"), mediumRectangles + 1) << "the panel brings it up";
    EXPECT_EQ(ads->count("showWaitInterstitial"), 0);
    EXPECT_FALSE(cars[2]->activeSelf());
    EXPECT_TRUE(GameConstants::isDead);
    EXPECT_EQ(core::Time::timeScale(), 0.0f);
    EXPECT_FALSE(lm->Timer->activeSelf());
    EXPECT_TRUE(countdown->stop);
    EXPECT_EQ(countdown->timeLeft, 90.0f);
    EXPECT_EQ(analytics.count("LevelFail_Open_World_Level_4"), 1);
    // Frames go on running at time scale 0, so a handler without a guard would report the failure
    // again here.
    step(5);
    EXPECT_EQ(analytics.count("LevelFail_Open_World_Level_4"), 1) << "handled once";
}

// The same flag that fails a running mission must be ignored once isInMission is false.
TEST_F(GamePlayManagerMission, TheFailureFlagOutsideAMissionFailsNothing) {
    missions->isInMission = false;
    GameConstants::isLevelFail = true;
    step(3);
    EXPECT_FALSE(shown(gpm->levelFailPanel));
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
}

TEST_F(GamePlayManagerMission, CompletionInModeOnePaysSixHundredAndOpensThePanelWithTheSkipButtonLater) {
    prefs::PlayerPrefs::SetInt("currency", 1000);
    GameConstants::activeLevel = 2;
    gpm->LevelComplete();
    // 1000 held, plus 500 for completion and 100 bonus, makes 1600; the two labels show the parts
    // separately.
    EXPECT_EQ(coins(), 1600);
    EXPECT_EQ(text(gpm->completeText), "500");
    EXPECT_EQ(text(gpm->bonusText), "100");
    EXPECT_TRUE(shown(gpm->levelCompletePanel));
    EXPECT_FALSE(shown(gpm->mainCanvas));
    EXPECT_TRUE(shown(gpm->Button2x));
    EXPECT_FALSE(shown(gpm->buttons));
    EXPECT_FALSE(shown(lm->levels[0]));
    EXPECT_FALSE(shown(lm->cutsceneCheckpoints[0]));
    EXPECT_TRUE(GameConstants::isLevelComplete);
    EXPECT_EQ(controllerOf(*cars[2]).audioType, packages::EngineAudioMode::Off);
    EXPECT_EQ(analytics.count("LevelComplete_Open_World_Level_2"), 1);
    EXPECT_EQ(core::Time::timeScale(), 1.0f);

    // Brackets the button's delay of about two seconds: hidden at 1.9 s, shown by 2.1 s.
    runFor(1.9);
    EXPECT_FALSE(shown(gpm->noThanks));
    runFor(0.2);
    EXPECT_TRUE(shown(gpm->noThanks));
    EXPECT_TRUE(sent("_NoThanksBTN_Clicked"));
}

TEST_F(GamePlayManagerMission, CompletionInModeTwoPaysNothingAndLeavesTheTexts) {
    GameConstants::activeMode = 2;
    gpm->LevelComplete();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(text(gpm->completeText), "0");
    EXPECT_EQ(text(gpm->bonusText), "0");
}

TEST_F(GamePlayManagerMission, TheDoubleRewardPaysFiveHundredMoreOnceWithinHalfASecond) {
    ads->ready.rewardedAd = true;
    gpm->LevelComplete();
    gpm->showConsoliRewardedAd(2);
    // A second request in the same frame must be swallowed by the guard, or two videos would be
    // shown for one reward.
    gpm->showConsoliRewardedAd(2);
    EXPECT_EQ(ads->count("ShowRewardedVideo"), 1);
    ASSERT_TRUE(ads->GrantReward());
    // Completion paid 600 and the granted reward adds 500, giving 1100. The label doubles only the
    // completion part, from 500 to 1000.
    EXPECT_EQ(coins(), 1100);
    EXPECT_EQ(text(gpm->completeText), "1000");
    EXPECT_FALSE(shown(gpm->Button2x));
    EXPECT_TRUE(shown(gpm->buttons));
    EXPECT_TRUE(sent("_RewardedVideo_2x_Reward"));
    runFor(0.6);
    gpm->showConsoliRewardedAd(2);
    EXPECT_EQ(ads->count("ShowRewardedVideo"), 2) << "the guard lifts after half a second";
}

// Each pay-out starts just 100 below the largest int, so plain addition would overflow: 600 of
// mission pay would pass the limit by 500. The balance is put back before every source so that
// each one meets the limit by itself.
TEST_F(GamePlayManagerMission, EveryPayOutNearTheLargestBalanceStopsThere) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    ads->ready.rewardedAd = true;
    prefs::PlayerPrefs::SetInt("currency", kLargest - 100);
    gpm->LevelComplete();
    EXPECT_EQ(coins(), kLargest) << "mission pay";
    prefs::PlayerPrefs::SetInt("currency", kLargest - 100);
    ASSERT_TRUE(tap("DoubleRewardButton"));
    ASSERT_TRUE(ads->GrantReward());
    EXPECT_EQ(coins(), kLargest) << "double reward";
    prefs::PlayerPrefs::SetInt("currency", kLargest - 100);
    drift->isDrifting = true;
    drift->driftScore = 400;
    drift->EndDrift();
    EXPECT_EQ(coins(), kLargest) << "drift pay";
    // The cash label is read after a frame has run, so that it can catch up with the balance.
    step();
    EXPECT_EQ(text(gpm->cashText), "2,147,483,647");
}

TEST_F(GamePlayManagerMission, ContinueReturnsToFreeDrivingThreeSecondsLater) {
    gpm->LevelComplete();
    gpm->continueBtn();
    EXPECT_TRUE(shown(gpm->loadingPanel1));
    // Just short of the three-second delay, the completion flag must still be set; the mission
    // state is released only after it.
    runFor(2.9);
    EXPECT_TRUE(GameConstants::isLevelComplete);
    runFor(0.2);
    EXPECT_FALSE(GameConstants::isLevelComplete);
    EXPECT_FALSE(shown(gpm->loadingPanel1));
    EXPECT_FALSE(shown(gpm->levelCompletePanel));
    EXPECT_TRUE(shown(gpm->mainCanvas));
    EXPECT_FALSE(missions->isInMission);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt(MissionManager::MissionKey(missions->currentMission)), 1);
    EXPECT_EQ(trafficSystem->reference(), &cars[2]->transform());
    EXPECT_EQ(controllerOf(*cars[2]).audioType, packages::EngineAudioMode::OneSource);
}

TEST_F(GamePlayManagerMission, TheRatePromptOpensOnEverySecondCompletionUntilThePlayerRates) {
    const bool expected[] = {false, true, false, true};
    for (bool opens : expected) {
        // Hidden before each completion, so a prompt left open by the previous round cannot pass
        // for a new one.
        gpm->rateUsPanel->SetActive(false);
        gpm->LevelComplete();
        EXPECT_EQ(shown(gpm->rateUsPanel), opens);
    }
    EXPECT_EQ(countSent("_RateUsOpened"), 2);

    gpm->RateUs();
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("rateUs"), 1);
    EXPECT_EQ(engine.openedUrls().back(), GameConstants::rateUsLink);
    EXPECT_FALSE(shown(gpm->rateUsPanel));
    EXPECT_TRUE(sent("_RateUsClosed"));
    // Four more completions would have opened the prompt twice under the alternating rule, so they
    // show that rating has ended it.
    for (int i = 0; i < 4; ++i) {
        gpm->LevelComplete();
        EXPECT_FALSE(shown(gpm->rateUsPanel));
    }
}

// --- Rewards and adverts.

using GamePlayManagerRewards = test::GamePlaySceneFixture;

TEST_F(GamePlayManagerRewards, AFailedAdvertOnlyChangesTheMessage) {
    ads->ready.rewardedAd = true;
    gpm->showConsoliRewardedAd(2);
    // Ends the advert through its failure path; the balance must stay at 0 and only the message
    // changes.
    ads->failAction();
    EXPECT_EQ(text(gpm->rewardText), "No Reward at the Moment or No Internet!");
    EXPECT_EQ(coins(), 0);
}

TEST_F(GamePlayManagerRewards, SkipLevelLeavesForTheLevelListAtFullSpeedWithoutUnlocking) {
    ads->ready.rewardedAd = true;
    // Stands in for the stopped time of the fail panel, so the later 1.0 shows that the reward
    // path restores full speed before leaving.
    core::Time::setTimeScale(0.0f); // the fail panel
    gpm->showConsoliRewardedAd(1);
    ads->GrantReward();
    EXPECT_EQ(prefs::PlayerPrefs::GetString("sceneName"), "LevelSelection");
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_EQ(GameConstants::activeLevel, 1);
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey("unlockedLevels"));
    EXPECT_TRUE(sent("_RewardedVideo_skip_level"));
    step();
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, "FakeLoadingScreen");
}

TEST_F(GamePlayManagerRewards, OnTheStandingFailPanelASecondSkipTapIsIgnoredForHalfASecondOfRealTimeOnly) {
    core::Time::setTimeScale(0.0f); // the fail panel: no rewarded advert is available at first
    gpm->showConsoliRewardedAd(1);
    runFor(0.3);
    gpm->showConsoliRewardedAd(1);
    // Still one readiness query after two taps: the second was dropped before the ad handler was
    // even asked.
    EXPECT_EQ(ads->count("IsRewardedAdReady"), 1);
    // Brings the wait to 0.6 s of real time. At scale 0 a guard on scaled time would never lift,
    // and the third tap would be lost.
    runFor(0.3);
    ads->ready.rewardedAd = true;
    gpm->showConsoliRewardedAd(1);
    EXPECT_EQ(ads->count("ShowRewardedVideo"), 1);
    ads->GrantReward();
    EXPECT_EQ(prefs::PlayerPrefs::GetString("sceneName"), "LevelSelection");
}

TEST_F(GamePlayManagerRewards, AnAdvertThatPaysAfterTheSceneIsGoneRewardsNothing) {
    ads->ready.rewardedAd = true;
    // The handler has to outlive the scene, because it holds the pending reward that is granted
    // after the load.
    core::DontDestroyOnLoad(&ads->gameObject());
    gpm->showConsoliRewardedAd(2);
    core::SceneManager::LoadScene("MainMenu");
    step();
    // True means the handler still had a reward to deliver; the unchanged balance shows that the
    // departed manager did not act on it. gpm must not be used from here on, since its scene has
    // been unloaded.
    EXPECT_TRUE(ads->GrantReward());
    EXPECT_EQ(coins(), 0);
}

TEST_F(GamePlayManagerRewards, WithoutAnAdManagerARewardedRequestDoesNothingButTheReloadIsStillAsked) {
    core::Destroy(&ads->gameObject());
    // Lets the destruction take effect before the request; the fixture's ads pointer must not be
    // used afterwards.
    step();
    gpm->showConsoliRewardedAd(2);
    // The guard stays down when no handler exists, so a request that went nowhere does not block a
    // later one.
    EXPECT_FALSE(gpm->oneTimeRewardCheck);
    gpm->showInterstitial();
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("loadInterstitialAD"), 5);
}

TEST_F(GamePlayManagerRewards, TheInterstitialRequestsShowTheWaitOverlayAndAskForTheNextOnes) {
    gpm->showInterstitial();
    EXPECT_EQ(ads->count("showWaitInterstitial"), 1);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("loadInterstitialAD"), 5);
    gpm->setLoadingAD();
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("showInters"), 5);
}

// --- The offer slide and the death scene.

using GamePlayManagerEffects = test::GamePlaySceneFixture;

TEST_F(GamePlayManagerEffects, TheOfferSlidesInWithSlowMotionForEightTenthsOfASecond) {
    gpm->missonPanelUp();
    EXPECT_EQ(core::Time::timeScale(), 0.4f);
    // At scale 0.4 the 0.8 s of scaled time last 2 s of real time: 1.9 s gives 0.76, still slow,
    // and 2.1 s gives 0.84, past the end.
    runFor(1.9); // 0.76 s of scaled time
    EXPECT_EQ(core::Time::timeScale(), 0.4f);
    runFor(0.2);
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
    // Gives the slide time to settle at its resting height of 0 before the position is read.
    runFor(0.5);
    EXPECT_NEAR(gpm->missionPanel1->anchoredPosition.y, 0.0f, 1e-3f);

    gpm->missonPanelDown();
    runFor(0.3);
    EXPECT_NEAR(gpm->missionPanel1->anchoredPosition.y, -686.0f, 1e-3f);
}

// The grading component is looked up with inactive children included, so finding it proves
// nothing; the enabled check shows that deathScene has switched it on.
TEST_F(GamePlayManagerEffects, TheDeathSceneGradesTheDrivingViewInSlowMotion) {
    gpm->deathScene();
    EXPECT_FALSE(shown(gpm->mainCanvas));
    EXPECT_TRUE(grading->enabled());
    EXPECT_TRUE(grading->lookupTexture.empty());
    EXPECT_EQ(core::Time::timeScale(), 0.3f);
}

} // namespace
} // namespace tv
