#include "MissionSceneFixture.h"

#include "game/driving/DriftScoreManager.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/LoadPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"

namespace tv {
namespace {

using prefs::PlayerPrefs;

// The player's car driving a mission: its body collider is a child tagged "Player", as on the scene's cars.
class MissionEndPoints : public test::MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        core::GameObject& body = make("Car Body");
        body.tag = "Player";
        body.transform().SetParent(&car->transform(), false);
        carCollider = &body.AddComponent<physics::BoxCollider>();
        carCollider->setSize({1.8f, 1.2f, 4.0f});
        car->transform().setPosition({0.0f, 0.5f, -200.0f});
        human->transform().setPosition({0.0f, 0.5f, 300.0f});
        humanCollider = &human->AddComponent<physics::BoxCollider>();
        dsm = &make("Drift Score").AddComponent<DriftScoreManager>();
        gpm->DSM = dsm;
        gpm->player = car;
        GameConstants::activeLevel = 1;
        mm->isInMission = true;
        countdown->gameObject().SetActive(true);
        step();
    }

    DestinationPoint& endPoint(const std::string& tag, glm::vec3 at, float size = 4.0f) {
        core::GameObject& point = make(tag + " Point");
        point.tag = tag;
        point.transform().setPosition(at);
        auto& trigger = point.AddComponent<physics::BoxCollider>();
        trigger.setSize(glm::vec3(size));
        trigger.setIsTrigger(true);
        return point.AddComponent<DestinationPoint>();
    }
    int coins() const { return PlayerPrefs::GetInt("currency", 0); }
    bool kinematic() const { return car->GetComponent<physics::Rigidbody>()->isKinematic(); }

    physics::BoxCollider* carCollider = nullptr;
    physics::BoxCollider* humanCollider = nullptr;
    DriftScoreManager* dsm = nullptr;
};

TEST_F(MissionEndPoints, TheFinishPlaysItsCutSceneWithTheDrivenCarThenCompletesTheMissionOnce) {
    core::GameObject& chainStart = show("Checkpoint 1", false);
    std::vector<core::GameObject*> models;
    std::vector<core::GameObject*> cutscenes;
    for (int c = 0; c < 2; ++c) {
        cutscenes.push_back(&show("Finish Cut-scene " + std::to_string(c), false));
        core::GameObject& holder = make("Models");
        holder.transform().SetParent(&cutscenes.back()->transform(), false);
        auto& loader = holder.AddComponent<LoadPlayer>();
        for (int m = 1; m <= 10; ++m) {
            models.push_back(&make("Model " + std::to_string(m)));
            models.back()->transform().SetParent(&holder.transform(), false);
            loader.objectToLoad.emplace_back(models.back());
        }
        lm->cutsceneCheckpoints.emplace_back(cutscenes.back());
    }
    GameConstants::activeCarTEMP = 3;
    DestinationPoint& finish = endPoint("Finish", {500.0f, 0.0f, 500.0f});
    finish.reNewCheckpoint = &chainStart;
    step();

    // Two colliders of the same car arriving in one step reach the finish once.
    finish.OnTriggerEnter(*carCollider);
    finish.OnTriggerEnter(*carCollider);
    EXPECT_EQ(gpm->finishSound->playCount(), 1);
    EXPECT_TRUE(chainStart.activeSelf());
    EXPECT_FALSE(finish.gameObject().activeSelf());

    runFor(0.45);
    EXPECT_TRUE(car->activeSelf());
    runFor(0.1);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(kinematic());
    EXPECT_TRUE(cutscenes[0]->activeSelf() && cutscenes[1]->activeSelf());
    EXPECT_TRUE(models[2]->activeSelf());
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_TRUE(countdown->stop);
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());

    runFor(5.4);
    EXPECT_FALSE(levelCompletePanel->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(levelCompletePanel->activeSelf());
    EXPECT_FALSE(cutscenes[0]->activeSelf() || cutscenes[1]->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_TRUE(car->activeSelf());
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(analytics.count("LevelComplete_Open_World_Level_1"), 1);
}

TEST_F(MissionEndPoints, OnlyThePlayersCarReachesTheFinish) {
    DestinationPoint& finish = endPoint("Finish", {500.0f, 0.0f, 500.0f});
    step();
    finish.OnTriggerEnter(*humanCollider);
    runFor(7.0);
    EXPECT_TRUE(finish.gameObject().activeSelf());
    EXPECT_FALSE(levelCompletePanel->activeSelf());
}

TEST_F(MissionEndPoints, WaterFailsTheMissionHalfASecondLaterForTheCarOrTheCharacter) {
    core::GameObject& stranger = make("Stranger");
    auto& strangerCollider = stranger.AddComponent<physics::BoxCollider>();
    stranger.transform().setPosition({-300.0f, 0.0f, 0.0f});
    DestinationPoint& water = endPoint("Water", {500.0f, 0.0f, 500.0f});
    step();

    water.OnTriggerEnter(strangerCollider);
    runFor(1.0);
    EXPECT_FALSE(levelFailPanel->activeSelf());

    for (physics::Collider* who :
         {static_cast<physics::Collider*>(carCollider), static_cast<physics::Collider*>(humanCollider)}) {
        core::Time::setTimeScale(1.0f);
        levelFailPanel->SetActive(false);
        analytics.clear();
        // A second splash before the first has failed the mission adds no second failure.
        water.OnTriggerEnter(*who);
        water.OnTriggerEnter(*who);
        runFor(0.45);
        EXPECT_FALSE(levelFailPanel->activeSelf()) << who->gameObject().name;
        runFor(0.1);
        EXPECT_TRUE(levelFailPanel->activeSelf()) << who->gameObject().name;
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.0f);
        EXPECT_EQ(analytics.count("LevelFail_Open_World_Level_1"), 1) << who->gameObject().name;
    }
}

TEST_F(MissionEndPoints, APlayerCollisionWithAnEndPointCancelsTheDrift) {
    DestinationPoint& finish = endPoint("Finish", {500.0f, 0.0f, 500.0f});
    step();
    physics::Collision byCharacter;
    byCharacter.collider = humanCollider;
    finish.OnCollisionEnter(byCharacter);
    EXPECT_FALSE(dsm->hitDuringDrift);
    physics::Collision byCar;
    byCar.collider = carCollider;
    finish.OnCollisionEnter(byCar);
    EXPECT_TRUE(dsm->hitDuringDrift);
}

// A parking spot: the marker in the middle of a trigger larger than the car, as the scene lays them out.
class ParkingSpot : public MissionEndPoints {
protected:
    static constexpr glm::vec3 kMarker{0.0f, 0.5f, 50.0f};

    void SetUp() override {
        MissionEndPoints::SetUp();
        marker = &show("Parked Marker", false);
        marker->transform().setPosition(kMarker);
        outside = &show("Parking Marker", true);
        renew = &show("Renew", false);
        spot = &endPoint("Parked", kMarker, 10.0f);
        spot->parked = marker;
        spot->inParkingProcess = outside;
        spot->reNewCheckpoint = renew;
        parkAt(3.0f);
        step(3);
    }
    void parkAt(float distance) { car->transform().setPosition(kMarker + glm::vec3(distance, 0.0f, 0.0f)); }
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
    const std::pair<float, bool> cases[] = {{0.15f, false}, {0.2f, true},   {0.6f, true},
                                            {1.1f, true},   {1.15f, false}, {0.0f, false}};
    for (const auto& [distance, inside] : cases) {
        parkAt(distance);
        step(3);
        EXPECT_EQ(inBand(), inside) << distance;
        EXPECT_EQ(spot->onetimeCheck, inside) << distance;
        parkAt(3.0f);
        step(3);
    }
    EXPECT_FALSE(spot->complete);
}

TEST_F(ParkingSpot, TheCarMustStayInTheBandForHalfASecondWithoutABreak) {
    parkAt(0.6f);
    runFor(0.4);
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
    EXPECT_TRUE(inBand());
    EXPECT_TRUE(spot->complete);
}

TEST_F(ParkingSpot, TheCutSceneEndsInTheCompletionAndTheSpotIsReadyForAnotherRun) {
    parkAt(0.6f);
    runFor(0.6);
    ASSERT_TRUE(spot->complete);
    runFor(6.8);
    EXPECT_FALSE(levelCompletePanel->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(levelCompletePanel->activeSelf());
    EXPECT_EQ(coins(), 600);
    EXPECT_FALSE(spot->checkDistance || spot->onetimeCheck || spot->complete);
    EXPECT_FALSE(inBand());
    EXPECT_TRUE(outside->activeSelf());
    EXPECT_FALSE(parkingCam->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_FALSE(kinematic());
}

// A chain of three checkpoints and the finish, driven through by the car for real.
class CheckpointChain : public MissionEndPoints {
protected:
    void SetUp() override {
        MissionEndPoints::SetUp();
        for (int i = 0; i < 3; ++i) {
            core::GameObject& point = show("Checkpoint " + std::to_string(i + 1), i == 0);
            point.tag = "Checkpoint";
            point.transform().setPosition({0.0f, 0.5f, -190.0f + 10.0f * static_cast<float>(i)});
            auto& trigger = point.AddComponent<physics::BoxCollider>();
            trigger.setSize(glm::vec3(4.0f));
            trigger.setIsTrigger(true);
            auto& checkpoint = point.AddComponent<CheckPoints>();
            core::GameObject& effect = show("Hit Effect", false);
            effect.transform().SetParent(&point.transform(), false);
            checkpoint.hitparticles = &effect;
            checkpoint.SoundClick = &make("Checkpoint Sound").AddComponent<audio::AudioSource>();
            checkpoint.SoundClick->clip = {"click", 0.5f};
            checkpoints.push_back(&checkpoint);
        }
        finish = &endPoint("Finish", {0.0f, 0.5f, -160.0f});
        finish->gameObject().SetActive(false);
        finish->reNewCheckpoint = &checkpoints[0]->gameObject();
        checkpoints[0]->nextDestination = &checkpoints[1]->gameObject();
        checkpoints[1]->nextDestination = &checkpoints[2]->gameObject();
        checkpoints[2]->nextDestination = &finish->gameObject();
    }

    std::vector<CheckPoints*> checkpoints;
    DestinationPoint* finish = nullptr;
};

TEST_F(CheckpointChain, PassingEachCheckpointRevealsTheNextUpToTheFinishWhichRestoresTheChain) {
    car->GetComponent<physics::Rigidbody>()->setVelocity({0.0f, 0.0f, 20.0f});
    runFor(0.75);
    EXPECT_FALSE(checkpoints[0]->gameObject().activeSelf());
    EXPECT_TRUE(checkpoints[1]->gameObject().activeSelf());
    EXPECT_FALSE(checkpoints[2]->gameObject().activeSelf());
    runFor(1.7);

    EXPECT_TRUE(checkpoints[0]->gameObject().activeSelf()); // restored by the finish for the next run
    EXPECT_FALSE(checkpoints[1]->gameObject().activeSelf());
    EXPECT_FALSE(checkpoints[2]->gameObject().activeSelf());
    EXPECT_FALSE(finish->gameObject().activeSelf());
    EXPECT_EQ(gpm->finishSound->playCount(), 1);
    for (CheckPoints* checkpoint : checkpoints) {
        EXPECT_EQ(checkpoint->SoundClick->playCount(), 1);
        core::GameObject& effect = *checkpoint->hitparticles;
        EXPECT_TRUE(effect.activeSelf());
        EXPECT_EQ(effect.transform().parent(), nullptr);
        EXPECT_EQ(effect.transform().position(), checkpoint->transform().position());
    }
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
