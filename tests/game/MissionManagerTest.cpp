/*
 * Follows the mission offers through their whole cycle: the wait after getting in, the offer with
 * its slow motion and countdown, the answer, the loading, the mission itself and its completion.
 * The tests press the real buttons and run the scene's clock, then read panels, stored results, ad
 * calls and analytics. Waits are checked from both sides, with nothing shown at 29.9 s and an
 * offer within the next half second. Results are kept in PlayerPrefs by position from 0, while
 * mission numbers and levels count from 1. Offers are drawn at random, so a test reads the number
 * from mm after the offer opens.
 */
#include "MissionSceneFixture.h"

#include <set>

namespace tv {
namespace {

using prefs::PlayerPrefs;

class MissionOffers : public test::MissionSceneFixture {
protected:
    packages::CarController& controller() { return *car->GetComponent<packages::CarController>(); }
    // Marks missions as done by position, so storeDone({2}) closes mission 3. Called before getIn,
    // so that the results are there when the first offer is drawn.
    void storeDone(std::initializer_list<int> positions) {
        for (int position : positions) {
            PlayerPrefs::SetInt(MissionManager::MissionKey(position), 1);
        }
    }
    // Accepts the open offer and waits out the loading overlay.
    void acceptAndStart() {
        ASSERT_TRUE(click(*accept));
        // Loading takes two steps, about 5.8 s together; the extra 0.1 s puts the test just past
        // the moment at which the level is on.
        runScaled(2.0f * MissionManager::kLoadStepSeconds + 0.1f);
    }
    // What the continue button does once the completion panel is confirmed.
    void complete() { mm->CompleteMission(); }
};

TEST_F(MissionOffers, TheFirstOfferComesThirtySecondsAfterGettingInWithSlowMotion) {
    getIn();
    step();
    runScaled(29.9f);
    EXPECT_FALSE(missionPanel->activeSelf());
    runUntilOffer(0.5f);

    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.4f);
    EXPECT_EQ(GameConstants::activeLevel, mm->num);
    EXPECT_EQ(mm->num, mm->currentMission + 1);
    // currentMission is the position in the original list, one less than the number shown and
    // logged.
    const std::string name = mm->originalMissionList[static_cast<std::size_t>(mm->currentMission)];
    EXPECT_EQ(offerText->text, "Mission: " + name);
    EXPECT_TRUE(accept->gameObject().activeSelf());
    EXPECT_TRUE(decline->gameObject().activeSelf());
    // Fuel use is off while an offer is open; declining switches it on again.
    EXPECT_FALSE(controller().useFuel);
    EXPECT_TRUE(analytics.contains("Mission_Shown_Toggle_" + std::to_string(mm->num)));
    EXPECT_TRUE(log.contains("New random mission available: " + name));

    // The slide's slow motion lasts 0.8 s of game time (2 s of real time at 0.4).
    runScaled(0.75f);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.4f);
    runScaled(0.1f);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
}

TEST_F(MissionOffers, TheOfferCountdownRunsFromNineThenFiveAndLeavesTheOfferOpenAtZero) {
    getIn();
    runUntilOffer();
    step();
    // The text is written by a frame's update, hence the step after the offer opens. The first
    // offer counts from 9.
    EXPECT_EQ(offerTimer->text, "Automatically Accept in 9 Seconds");
    runScaled(9.1f);
    EXPECT_EQ(offerTimer->text, "Automatically Accept in 0 Seconds");
    EXPECT_FALSE(mm->timerON);
    // Reaching zero refills the time with 5 rather than 9, which is why the offer after the
    // decline below starts at 5.
    EXPECT_FLOAT_EQ(mm->timeLeft, 5.0f);
    // Nobody answered: the offer and its buttons stay, nothing is accepted.
    runScaled(10.0f);
    EXPECT_TRUE(missionPanel->activeSelf());
    EXPECT_TRUE(accept->gameObject().activeSelf());
    EXPECT_FALSE(mm->isInMission);

    ASSERT_TRUE(click(*decline));
    runUntilOffer();
    step();
    EXPECT_EQ(offerTimer->text, "Automatically Accept in 5 Seconds");
}

TEST_F(MissionOffers, DecliningClosesTheOfferAndTheNextComesThirtySecondsLater) {
    getIn();
    runUntilOffer();
    const int declined = mm->num;
    // Lets the 0.8 s of slow motion run out before the answer.
    runScaled(1.0f);
    ASSERT_TRUE(click(*decline));

    EXPECT_TRUE(analytics.contains("Mission_Declined_" + std::to_string(declined)));
    EXPECT_FALSE(missionPanel->activeSelf());
    EXPECT_FALSE(accept->gameObject().activeSelf());
    EXPECT_TRUE(offerText->text.empty());
    EXPECT_TRUE(controller().useFuel);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_TRUE(mm->missionDeclined);

    // The wait is counted anew from the decline, not from the moment the offer appeared.
    runScaled(29.9f);
    EXPECT_FALSE(missionPanel->activeSelf());
    runUntilOffer(0.5f);
    EXPECT_FALSE(mm->missionDeclined);
}

TEST_F(MissionOffers, OffersDrawOnlyOpenMissionsAndStartTheDrawnOne) {
    // Position 2 is mission 3, the number that must not turn up among the offers.
    storeDone({2});
    getIn();
    std::set<int> offered;
    for (int i = 0; i < 25; ++i) {
        runUntilOffer();
        offered.insert(mm->num);
        ASSERT_TRUE(click(*decline));
    }
    EXPECT_FALSE(offered.contains(3));
    // The draw is random, so the bound is loose: 25 offers out of nine open missions should show
    // at least five different ones. Declined missions stay in the list, which keeps its nine
    // entries.
    EXPECT_GE(offered.size(), 5u);
    EXPECT_EQ(mm->missions.size(), 9u);

    runUntilOffer();
    const int n = mm->num;
    acceptAndStart();
    EXPECT_EQ(GameConstants::activeLevel, n);
    EXPECT_TRUE(levels[static_cast<std::size_t>(n - 1)]->activeSelf());
    const char* objectives[] = {"Collect 4 CheckPoints In 90 Secs",   "Park your car to Mall Parking",
                                "Collect 6 CheckPoints In 90 Secs",   "Park your car to RoadSide",
                                "Collect 7 CheckPoints In 90 Secs",   "Park your car to RoundAbout",
                                "Collect 9 CheckPoints In 180 Secs",  "Park your car to Sideways",
                                "Collect 19 CheckPoints In 250 Secs", "Collect 21 CheckPoints In 250 Secs"};
    EXPECT_EQ(dialogText->text, objectives[n - 1]);
    // The countdown has already been running for the 0.1 s that acceptAndStart waits past the
    // loading, so the time left is slightly below the level's start time.
    EXPECT_NEAR(countdown->timeLeft, Timer::LevelStartTime(n), 0.2f);
}

TEST_F(MissionOffers, AcceptingCoversTheSetUpWithTheOverlayAndTheMediumRectangleForFivePointEightSeconds) {
    getIn();
    runUntilOffer();
    const int n = mm->num;
    // Forgets the ad calls made so far, so that the exact list compared below begins with the
    // accept.
    ads->clearCalls();
    ASSERT_TRUE(click(*accept));
    // The buttons stay on screen while the mission loads; pressing them again changes nothing.
    click(*accept);
    click(*decline);

    EXPECT_TRUE(mm->isInMission);
    EXPECT_FALSE(mm->isInOpenWorld);
    EXPECT_TRUE(loadingPanel->activeSelf());
    // The offer was accepted during its slow motion, so accepting has to bring the clock back to
    // full speed itself.
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_EQ(controller().audioType, packages::EngineAudioMode::Off);
    EXPECT_EQ(parkingCam->transform().parent(), &car->transform());
    EXPECT_EQ(ads->actions(),
              (std::vector<std::string>{"ShowMediumBanner(BottomLeft)", "Hide_SmallBanner1Event"}));
    // A count of exactly one, with no decline logged, shows that the second round of clicks had no
    // effect.
    EXPECT_EQ(analytics.count("Mission_Accepted_" + std::to_string(n)), 1);
    EXPECT_FALSE(analytics.contains("Mission_Declined_" + std::to_string(n)));
    EXPECT_TRUE(log.contains("Playing Level" + std::to_string(n)));

    // At 5.7 s the overlay still covers everything and neither the countdown nor the objective box
    // is out; 0.2 s later, past 5.8 s, the mission stands ready. Time spent loading is therefore
    // not taken from the player's countdown.
    runScaled(5.7f);
    EXPECT_TRUE(loadingPanel->activeSelf());
    EXPECT_FALSE(countdown->gameObject().activeSelf());
    EXPECT_FALSE(box->gameObject().activeSelf());

    runScaled(0.2f);
    EXPECT_FALSE(loadingPanel->activeSelf());
    EXPECT_FALSE(missionPanel->activeSelf());
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_TRUE(countdown->gameObject().activeSelf());
    EXPECT_FALSE(traffic->activeSelf());
    EXPECT_FALSE(accept->gameObject().activeSelf());
    EXPECT_EQ(controller().audioType, packages::EngineAudioMode::OneSource);
    const glm::vec3 start = starts[static_cast<std::size_t>(n - 1)]->transform().position();
    EXPECT_NEAR(glm::distance(car->transform().position(), start), 0.0f, 1e-3f);
    EXPECT_TRUE(car->GetComponent<physics::Rigidbody>()->isKinematic());
    EXPECT_EQ(analytics.count("LevelStarted_Open_World_Level_" + std::to_string(n)), 1);
    EXPECT_EQ(ads->actions().back(), "Show_SmallBanner1");

    // No further offers while the mission runs.
    runScaled(40.0f);
    EXPECT_EQ(analytics.count("Mission_Shown_Toggle_" + std::to_string(n)), 1);
}

TEST_F(MissionOffers, ACompletedMissionIsStoredAndNeverOfferedAgain) {
    getIn();
    runUntilOffer();
    // Kept now, because each later offer writes a new position into currentMission.
    const int position = mm->currentMission;
    acceptAndStart();
    complete();

    EXPECT_EQ(PlayerPrefs::GetInt("Mission_" + std::to_string(position), 0), 1);
    EXPECT_FALSE(mm->isInMission);
    EXPECT_TRUE(mm->isInOpenWorld);
    EXPECT_TRUE(traffic->activeSelf());
    EXPECT_FALSE(countdown->gameObject().activeSelf());
    EXPECT_TRUE(countdown->stop);
    // Completion stops the countdown and also refills it, so the next mission does not begin with
    // what was left of this one.
    EXPECT_FLOAT_EQ(countdown->timeLeft, 90.0f);
    EXPECT_EQ(mm->missions.size(), 9u);

    runScaled(29.9f);
    EXPECT_FALSE(missionPanel->activeSelf());
    // The list size above already shows that the mission is gone; twenty random offers confirm
    // that the draw respects it.
    for (int i = 0; i < 20; ++i) {
        runUntilOffer();
        ASSERT_NE(mm->currentMission, position);
        ASSERT_TRUE(click(*decline));
    }
}

TEST_F(MissionOffers, CompletingTheLastOpenMissionClearsAllResultsAndWaitsForTheNextGetIn) {
    // Leaves position 9 alone open, so the random draw has one possible outcome and the offer must
    // be mission 10.
    storeDone({0, 1, 2, 3, 4, 5, 6, 7, 8});
    getIn();
    runUntilOffer();
    ASSERT_EQ(mm->num, 10);
    acceptAndStart();
    complete();

    for (int position = 0; position < kMissions; ++position) {
        EXPECT_TRUE(PlayerPrefs::HasKey("Mission_" + std::to_string(position)));
        // The default of -1 tells a stored 0 from a missing key: the reset writes zeros and does
        // not delete the keys.
        EXPECT_EQ(PlayerPrefs::GetInt("Mission_" + std::to_string(position), -1), 0) << position;
    }
    EXPECT_EQ(mm->missions.size(), 10u);
    EXPECT_TRUE(log.contains("Mission queue reset. You can now replay all missions."));
    // 70 s would hold two waits of 30 s, so a timer left running after the reset would have opened
    // an offer by now.
    runScaled(70.0f);
    EXPECT_FALSE(missionPanel->activeSelf());

    // Getting out and in again arms the offers, and the full wait of 30 s applies once more.
    getOut();
    step();
    getIn();
    runScaled(29.9f);
    EXPECT_FALSE(missionPanel->activeSelf());
    runUntilOffer(0.5f);
}

TEST_F(MissionOffers, WithEveryMissionDoneTheFirstAttemptResetsAndTheNextOffers) {
    storeDone({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    getIn();
    // The first attempt at 30 s finds no open mission. It spends its turn on the reset and shows
    // nothing.
    runScaled(30.1f);
    EXPECT_FALSE(missionPanel->activeSelf());
    EXPECT_TRUE(log.contains("All missions completed. Resetting the mission status."));
    EXPECT_EQ(PlayerPrefs::GetInt("Mission_9", -1), 0);
    // Up to 59.9 s in all, just short of the second attempt at 60 s. Unlike after completing the
    // last mission, the player need not get out first.
    runScaled(29.8f);
    EXPECT_FALSE(missionPanel->activeSelf());
    runUntilOffer(0.5f);
}

TEST_F(MissionOffers, GettingOutStopsTheOffersAndGettingInRestartsTheWait) {
    getIn();
    // Two thirds of the wait pass before the player gets out. The later check at 29.9 s shows that
    // they are not carried over, as 10 more seconds would then have been enough.
    runScaled(20.0f);
    getOut();
    runScaled(60.0f);
    EXPECT_FALSE(missionPanel->activeSelf());
    getIn();
    runScaled(29.9f);
    EXPECT_FALSE(missionPanel->activeSelf());
    runUntilOffer(0.5f);
}

TEST_F(MissionOffers, ACompletionWithoutARunningMissionStoresNothing) {
    getIn();
    step();
    // No offer has been opened yet, so there is no result to store: position 0 gets no key, not
    // even a 0, and the list keeps all ten missions.
    complete();
    EXPECT_FALSE(PlayerPrefs::HasKey("Mission_0"));
    EXPECT_EQ(mm->missions.size(), 10u);
}

} // namespace
} // namespace tv
