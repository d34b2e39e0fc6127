/*
 * Follows a mission's end points and checkpoints from the first contact to the panel that closes
 * the mission. Some tests hand the player's colliders straight to OnTriggerEnter or
 * OnCollisionEnter, others move the car into the trigger and let physics report it. The effects
 * come after a delay, so the clock is run to just before and just after the expected moment.
 * Finish and parking spot go through a cut-scene to the completion panel, while water leads to the
 * failure panel. The fixtures build on one another, and a derived SetUp needs its base's SetUp to
 * have run first.
 */
#include "MissionSceneFixture.h"

#include "game/driving/DriftScoreManager.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/LoadPlayer.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/contacts/Collision.h"

namespace tv {
namespace {

using prefs::PlayerPrefs;

// The player driving mission 1 of the scene (its checkpoints and finish) or mission 2 (its parking spot).
class MissionEndPoints : public test::MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        getIn();
        carCollider = car->GetComponent<physics::BoxCollider>();
        humanCollider = human->GetComponent<physics::CapsuleCollider>();
        // The mission is entered by hand instead of through the game's menus: level 1, the mission
        // flag and a visible countdown, then one step so that the objects just switched on get a
        // frame.
        GameConstants::activeLevel = 1;
        mm->isInMission = true;
        countdown->gameObject().SetActive(true);
        step();
    }

    // The end point of `level` (1..10) with the given tag; the level is shown.
    DestinationPoint& endPoint(int level, const std::string& tag) {
        // Levels count from one and the array from zero, so mission 2 is levels[1].
        core::GameObject& holder = *levels[static_cast<std::size_t>(level - 1)];
        holder.SetActive(true);
        // Passing true takes in inactive children too, so an end point is found before a test
        // switches it on.
        for (DestinationPoint* end : holder.GetComponentsInChildren<DestinationPoint>(true)) {
            if (end->CompareTag(tag)) {
                return *end;
            }
        }
        // ADD_FAILURE records the failure without leaving the function, so a reference still has
        // to be returned: the level's first end point stands in for the one not found.
        ADD_FAILURE() << "no " << tag << " in mission " << level;
        return *holder.GetComponentInChildren<DestinationPoint>(true);
    }
    DestinationPoint& water() { return *object("Water").GetComponent<DestinationPoint>(); }
    bool kinematic() const { return car->GetComponent<physics::Rigidbody>()->isKinematic(); }

    physics::BoxCollider* carCollider = nullptr;
    physics::CapsuleCollider* humanCollider = nullptr;
};

TEST_F(MissionEndPoints, TheFinishPlaysItsCutSceneWithTheDrivenCarThenCompletesTheMissionOnce) {
    DestinationPoint& finish = endPoint(1, "Finish");
    core::GameObject& chainStart = *finish.reNewCheckpoint;
    // Hidden here so that its reappearance below can be put down to the finish.
    chainStart.SetActive(false);
    finish.gameObject().SetActive(true);
    core::GameObject& cutscene = *lm->cutsceneCheckpoints.front();
    const auto& models = cutscene.GetComponentInChildren<LoadPlayer>(true)->objectToLoad;
    // Car 3 counts from one, which is why the cut-scene below must show models[2] and not
    // models[0].
    ASSERT_EQ(GameConstants::activeCarTEMP, 3);
    step();

    // Two colliders of the same car arriving in one step reach the finish once.
    finish.OnTriggerEnter(*carCollider);
    finish.OnTriggerEnter(*carCollider);
    EXPECT_EQ(gpm->finishSound->playCount(), 1);
    EXPECT_TRUE(chainStart.activeSelf());
    EXPECT_FALSE(finish.gameObject().activeSelf());

    // The finish hides itself at once, but the cut-scene starts half a second later: at 0.45 s the
    // car is still there, at 0.55 s it is gone.
    runFor(0.45);
    EXPECT_TRUE(car->activeSelf());
    runFor(0.1);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(kinematic());
    EXPECT_TRUE(cutscene.activeSelf());
    EXPECT_TRUE(models[2]->activeSelf());
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_TRUE(countdown->stop);
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());

    // These calls end 5.95 s and 6.15 s after the hit, so the cut-scene must give way to the
    // completion panel between the two.
    runFor(5.4);
    EXPECT_FALSE(levelCompletePanel->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(levelCompletePanel->activeSelf());
    EXPECT_FALSE(cutscene.activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_TRUE(car->activeSelf());
    // One reward of 600 and one event show that the second collider didn't complete the mission
    // again.
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(analytics.count("LevelComplete_Open_World_Level_1"), 1);
}

TEST_F(MissionEndPoints, OnlyThePlayersCarReachesTheFinish) {
    DestinationPoint& finish = endPoint(1, "Finish");
    finish.gameObject().SetActive(true);
    step();
    finish.OnTriggerEnter(*humanCollider);
    // Seven seconds outlast the six or so that a real finish takes, so a delayed completion would
    // show up too.
    runFor(7.0);
    EXPECT_TRUE(finish.gameObject().activeSelf());
    EXPECT_FALSE(levelCompletePanel->activeSelf());
}

TEST_F(MissionEndPoints, WaterFailsTheMissionHalfASecondLaterForTheCarOrTheCharacter) {
    core::GameObject& stranger = make("Stranger");
    auto& strangerCollider = stranger.AddComponent<physics::BoxCollider>();
    stranger.transform().setPosition({-300.0f, 0.0f, 0.0f});
    DestinationPoint& pond = water();
    step();

    pond.OnTriggerEnter(strangerCollider);
    runFor(1.0);
    EXPECT_FALSE(levelFailPanel->activeSelf());

    for (physics::Collider* who :
         {static_cast<physics::Collider*>(carCollider), static_cast<physics::Collider*>(humanCollider)}) {
        // A failure leaves time stopped and the panel open, so clock, panel and recorded events
        // are put back before the next collider has its turn.
        core::Time::setTimeScale(1.0f);
        levelFailPanel->SetActive(false);
        analytics.clear();
        // A second splash before the first has failed the mission adds no second failure.
        pond.OnTriggerEnter(*who);
        pond.OnTriggerEnter(*who);
        runFor(0.45);
        EXPECT_FALSE(levelFailPanel->activeSelf()) << who->gameObject().name;
        runFor(0.1);
        EXPECT_TRUE(levelFailPanel->activeSelf()) << who->gameObject().name;
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.0f);
        EXPECT_EQ(analytics.count("LevelFail_Open_World_Level_1"), 1) << who->gameObject().name;
    }
}

TEST_F(MissionEndPoints, APlayerCollisionWithAnEndPointCancelsTheDrift) {
    DestinationPoint& finish = endPoint(1, "Finish");
    finish.gameObject().SetActive(true);
    step();
    // The contact is made by hand with just its collider filled in, which is what tells car and
    // character apart here.
    physics::Collision byCharacter;
    byCharacter.collider = humanCollider;
    // The character goes first: once the car has set the flag, a wrong reaction to the character
    // could no longer be seen.
    finish.OnCollisionEnter(byCharacter);
    EXPECT_FALSE(drift->hitDuringDrift);
    physics::Collision byCar;
    byCar.collider = carCollider;
    finish.OnCollisionEnter(byCar);
    EXPECT_TRUE(drift->hitDuringDrift);
}

// Mission 2's parking spot: its marker in the middle of a trigger larger than the car.
class ParkingSpot : public MissionEndPoints {
protected:
    void SetUp() override {
        MissionEndPoints::SetUp();
        spot = &endPoint(2, "Parked");
        // The two objects show the state of the test: marker is visible while the car is in the
        // band, outside while it isn't.
        marker = spot->parked.get();
        outside = spot->inParkingProcess.get();
        renew = spot->reNewCheckpoint.get();
        renew->SetActive(false);
        // The car hangs where it is put, so the distance to the marker is the one a test sets.
        car->GetComponent<physics::Rigidbody>()->setUseGravity(false);
        // Three units from the marker is inside the trigger but beyond the band, so the distance
        // check starts without the car counting as parked.
        parkAt(3.0f);
        step(3);
    }
    void parkAt(float distance) {
        // The offset runs along x alone, so the distance to the marker equals the argument.
        // Clearing the velocity keeps the car from gliding off that distance.
        car->transform().setPosition(marker->transform().position() + glm::vec3(distance, 0.0f, 0.0f));
        car->GetComponent<physics::Rigidbody>()->setVelocity(glm::vec3(0.0f));
    }
    bool inBand() const { return marker->activeSelf() && !outside->activeSelf(); }

    core::GameObject* marker = nullptr;
    core::GameObject* outside = nullptr;
    core::GameObject* renew = nullptr;
    DestinationPoint* spot = nullptr;
};

TEST_F(ParkingSpot, DrivingInStartsTheTestAndHangsTheParkingCameraOnTheCar) {
    EXPECT_TRUE(spot->checkDistance);
    EXPECT_FALSE(inBand());
    EXPECT_EQ(parkingCam->transform().parent(), &car->transform());
    EXPECT_EQ(parkingCam->GetComponent<RotateAround>()->target.get(), car);
}

TEST_F(ParkingSpot, TheBandRunsFromPointTwoToOnePointOneBothIncluded) {
    // Far from the origin a float can't hold the marker plus exactly 1.1, so the outer edge is probed
    // just inside it.
    const std::pair<float, bool> cases[] = {{0.15f, false}, {0.2f, true},   {0.6f, true},
                                            {1.099f, true}, {1.15f, false}, {0.0f, false}};
    for (const auto& [distance, inside] : cases) {
        parkAt(distance);
        step(3);
        EXPECT_EQ(inBand(), inside) << distance;
        EXPECT_EQ(spot->onetimeCheck, inside) << distance;
        // Going back out between cases makes the next one a fresh entry. The three steps inside
        // are far too few for the half-second hold, so complete stays false throughout.
        parkAt(3.0f);
        step(3);
    }
    EXPECT_FALSE(spot->complete);
}

TEST_F(ParkingSpot, TheCarMustStayInTheBandForHalfASecondWithoutABreak) {
    parkAt(0.6f);
    runFor(0.4);
    // Leaving at 0.4 s throws the hold away. The second stay is still not accepted at 0.45 s,
    // although both together make 0.85 s, and is accepted by 0.55 s.
    parkAt(1.5f);
    runFor(0.3);
    EXPECT_FALSE(spot->complete);
    EXPECT_FALSE(inBand());

    parkAt(0.6f);
    runFor(0.45);
    EXPECT_FALSE(spot->complete);
    runFor(0.1);
    ASSERT_TRUE(spot->complete);
    EXPECT_TRUE(renew->activeSelf());
    EXPECT_TRUE(parkingCam->activeSelf());
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());
    EXPECT_TRUE(kinematic());
    EXPECT_TRUE(countdown->stop);

    // Once accepted, leaving the band no longer matters.
    parkAt(3.0f);
    runFor(0.5);
    // The car is three units away again, yet the marker still shows: after acceptance the distance
    // no longer switches the two objects.
    EXPECT_TRUE(inBand());
    EXPECT_TRUE(spot->complete);
}

TEST_F(ParkingSpot, TheCutSceneEndsInTheCompletionAndTheSpotIsReadyForAnotherRun) {
    parkAt(0.6f);
    runFor(0.6);
    ASSERT_TRUE(spot->complete);
    // The car was accepted after about 0.5 s, so the checks at 7.4 s and 7.6 s bracket a cut-scene
    // of seven seconds.
    runFor(6.8);
    EXPECT_FALSE(levelCompletePanel->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(levelCompletePanel->activeSelf());
    EXPECT_EQ(coins(), 600);
    // With the three flags cleared, the spot must be driven into again before it measures a
    // distance, even though the car was last accepted right here.
    EXPECT_FALSE(spot->checkDistance || spot->onetimeCheck || spot->complete);
    EXPECT_FALSE(inBand());
    EXPECT_TRUE(outside->activeSelf());
    EXPECT_FALSE(parkingCam->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_FALSE(kinematic());
}

// Mission 1's chain of four checkpoints and its finish.
class CheckpointChain : public MissionEndPoints {
protected:
    void SetUp() override {
        MissionEndPoints::SetUp();
        finish = &endPoint(1, "Finish");
        // The order of the children is the order of the chain, and the tests rely on it when they
        // index this list.
        for (CheckPoints* checkpoint : levels[0]->GetComponentsInChildren<CheckPoints>(true)) {
            checkpoints.push_back(checkpoint);
        }
    }
    // The car stands in the gate for a few physics steps, then leaves it.
    void passThrough(const core::GameObject& gate) {
        // The car is placed, not driven, so it needs steps in the gate for physics to notice the
        // overlap and more steps outside for the contact to end before the next gate.
        car->transform().setPosition(gate.transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
        step(3);
        car->transform().setPosition(gate.transform().position() + glm::vec3(0.0f, 0.0f, 30.0f));
        step(3);
    }

    std::vector<CheckPoints*> checkpoints;
    DestinationPoint* finish = nullptr;
};

TEST_F(CheckpointChain, PassingEachCheckpointRevealsTheNextUpToTheFinishWhichRestoresTheChain) {
    ASSERT_EQ(checkpoints.size(), 4u);
    ASSERT_TRUE(checkpoints[0]->gameObject().activeSelf());
    passThrough(checkpoints[0]->gameObject());
    EXPECT_FALSE(checkpoints[0]->gameObject().activeSelf());
    EXPECT_TRUE(checkpoints[1]->gameObject().activeSelf());
    EXPECT_FALSE(checkpoints[2]->gameObject().activeSelf());
    std::vector<glm::vec3> gates;
    for (CheckPoints* checkpoint : checkpoints) {
        gates.push_back(checkpoint->transform().position());
    }
    for (std::size_t i = 1; i < checkpoints.size(); ++i) {
        passThrough(checkpoints[i]->gameObject());
    }
    ASSERT_TRUE(finish->gameObject().activeSelf());
    passThrough(finish->gameObject());

    EXPECT_TRUE(checkpoints[0]->gameObject().activeSelf()); // restored by the finish for the next run
    for (std::size_t i = 1; i < checkpoints.size(); ++i) {
        EXPECT_FALSE(checkpoints[i]->gameObject().activeSelf());
    }
    EXPECT_FALSE(finish->gameObject().activeSelf());
    // The car stood in the finish for several physics steps, yet the sound plays once because the
    // finish hides itself on the first contact.
    EXPECT_EQ(gpm->finishSound->playCount(), 1);
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        EXPECT_EQ(checkpoints[i]->SoundClick->playCount(), 1);
        core::GameObject& effect = *checkpoints[i]->hitparticles;
        EXPECT_TRUE(effect.activeSelf());
        // A passed checkpoint is inactive and would hide its children, so the effect has to be
        // detached while keeping the gate's position.
        EXPECT_EQ(effect.transform().parent(), nullptr);
        EXPECT_EQ(effect.transform().position(), gates[i]);
    }
    // 0.6 s goes past the half-second delay between reaching the finish and its cut-scene.
    runFor(0.6);
    EXPECT_FALSE(car->activeSelf()); // the finish cut-scene has begun
}

TEST_F(CheckpointChain, OnlyThePlayersCarPassesACheckpoint) {
    checkpoints[0]->OnTriggerEnter(*humanCollider);
    EXPECT_TRUE(checkpoints[0]->gameObject().activeSelf());
    EXPECT_FALSE(checkpoints[1]->gameObject().activeSelf());
    EXPECT_FALSE(checkpoints[0]->hitparticles->activeSelf());
}

} // namespace
} // namespace tv
