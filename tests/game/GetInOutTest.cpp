/*
 * Checks how the player's character becomes a driver and goes back on foot in the game scene.
 * Walking close to a car makes it a candidate in the manager's temporary references, the get-in
 * button swaps the character for the drivable car, and the get-out button swaps them back. Camera,
 * drift scorer, missions and traffic have to follow each swap, so the tests read them after it.
 * Order matters: a get-in without a candidate leaves the player on foot. Further suites enter
 * through the add-on and swap cars inside a level.
 */
#include "game/GamePlaySceneFixture.h"

#include "support/LogCapture.h"

#include "game/cameras/ChaseCameraPlaces.h"
#include "game/cars/CarChangerScript.h"
#include "game/cars/CarComponents.h"
#include "game/cars/CarEnterExitSteps.h"
#include "game/props/RotateAround.h"
#include "platform/packages/car/CarEnterExit.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using CarCandidate = test::GamePlaySceneFixture;

// The prompt has two limits, so one distance can give both answers. At 3.5 m it stays on when the
// character comes from 2.9 m, but stays off when the character comes back from 4.01 m, and it
// needs 3 m to come on again.
TEST_F(CarCandidate, ThePromptComesWithinThreeMetresStaysToFourAndGoesBeyond) {
    const glm::vec3 car = parked->transform().position();
    struct Stop {
        float distance;
        bool prompt;
    };
    // The stops form one walk and their order is part of the test, because a result between 3 and
    // 4 m depends on the state left by the stop before. The stops at 4.0 and 3.0 show that both
    // limits are inclusive.
    const Stop walk[] = {{6.0f, false},  {2.9f, true},  {3.5f, true}, {4.0f, true},
                         {4.01f, false}, {3.5f, false}, {3.0f, true}};
    for (const Stop& stop : walk) {
        walkTo(car + glm::vec3(0.0f, 0.0f, stop.distance));
        EXPECT_EQ(shown(gpm->intract1), stop.prompt) << "at " << stop.distance << " m";
        // The car's own flag has to agree with the prompt on the screen at each stop, as both
        // stand for the same candidacy.
        EXPECT_EQ(parked->GetComponent<carSelected>()->activeCar, stop.prompt)
            << "at " << stop.distance << " m";
    }
}

TEST_F(CarCandidate, AParkedCarNamesItsDrivableCarAndItselfAsTheCopyToHide) {
    walkTo(parked->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    // Car numbers count from one and the array from zero, so the parked car's number 3 leads to
    // cars[2].
    EXPECT_EQ(gpm->tempplayer.get(), cars[2]);
    EXPECT_EQ(gpm->tempdummy.get(), parked);
    // The empty traffic reference tells a parked candidate from a traffic one, which fills it.
    EXPECT_FALSE(gpm->trafficCar);
    EXPECT_EQ(GameConstants::activeCarTEMP, 3);
}

TEST_F(CarCandidate, ATrafficCarNamesItselfAndItsDummy) {
    walkTo(trafficCar->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    // Number 7 leads to cars[6]. The dummies are counted from car 6, so the same car has
    // dummies[1].
    EXPECT_EQ(gpm->tempplayer.get(), cars[6]);
    EXPECT_EQ(gpm->trafficCar.get(), trafficCar);
    EXPECT_EQ(gpm->tempdummy.get(), dummies[1]);
    EXPECT_EQ(GameConstants::activeCarTEMP, 7);
}

TEST_F(CarCandidate, NothingPicksACarWhileThePlayerDrives) {
    auto& car = getIntoParkedCar();
    // The reference left from the walk is cleared first, so a value found there after the steps
    // could only come from a new pick.
    gpm->tempplayer = nullptr;
    human->transform().setPosition(trafficCar->transform().position()); // the hidden character's spot
    // Getting in switched the character off. Switched on again on top of the traffic car, it is
    // close enough to make that car a candidate, so it is the driving state that has to prevent
    // the pick.
    human->SetActive(true);
    step(3);
    EXPECT_FALSE(gpm->tempplayer);
    EXPECT_FALSE(shown(gpm->intract1));
    EXPECT_TRUE(car.activeSelf());
}

TEST_F(CarCandidate, GettingInBeforeAnyCandidateDoesNothing) {
    test::LogCapture log;
    // The call goes past the button straight to the manager, so the missing candidate has to be
    // caught inside GetIn, which logs it and sends no event.
    gpm->GetIn();
    step();
    EXPECT_EQ(gpm->player.get(), human);
    EXPECT_TRUE(human->activeSelf());
    EXPECT_FALSE(GameConstants::speedMeterCheck);
    EXPECT_FALSE(sent("_CarEnterBtn_Clicked"));
    EXPECT_TRUE(log.contains("GetIn"));
}

// --- Getting in and out through the manager.

using GetIn = test::GamePlaySceneFixture;

// The parked copy and the drivable car are two objects: one is hidden where it stands, the other
// is switched on in the same place. The long list of checks covers the parts that have to be
// pointed at the new car together, since one that is missed would keep its old target.
TEST_F(GetIn, IntoAParkedCarPutsTheDrivableCarInItsPlaceAndSwitchesToDriving) {
    auto& car = getIntoParkedCar();
    EXPECT_EQ(gpm->player.get(), &car);
    EXPECT_TRUE(car.activeSelf());
    EXPECT_FALSE(parked->activeSelf());
    EXPECT_TRUE(parked->GetComponent<carSelected>()->CarLastUsedFuel);
    EXPECT_NEAR(glm::distance(car.transform().position(), parked->transform().position()), 0.0f, 0.1f);
    EXPECT_TRUE(gpm->fuelCheck);
    EXPECT_TRUE(GameConstants::speedMeterCheck);
    EXPECT_FALSE(human->activeSelf());
    EXPECT_FALSE(shown(gpm->tpsCanvas));
    EXPECT_TRUE(shown(gpm->raceCanvas));
    EXPECT_FALSE(shown(gpm->TPSCam));
    EXPECT_TRUE(shown(gpm->mainCam));
    EXPECT_FALSE(shown(gpm->intract1));
    EXPECT_EQ(chase->playerCar.get(), &controllerOf(car));
    EXPECT_FLOAT_EQ(chase->distance, 6.3f);
    EXPECT_FLOAT_EQ(chase->height, 1.51f);
    EXPECT_EQ(drift->carController.get(), &controllerOf(car));
    EXPECT_EQ(gpm->CC.get(), car.GetComponent<CarComponents>());
    EXPECT_TRUE(controllerOf(car).engineRunning());
    EXPECT_EQ(controllerOf(car).audioType, packages::EngineAudioMode::OneSource);
    EXPECT_TRUE(lm->missionManager->activeSelf());
    // As a child of the car the parking camera moves along with it, and its RotateAround needs the
    // same car as target. Both have to be set at each get-in.
    EXPECT_EQ(lm->cutsceneParking->transform().parent(), &car.transform());
    EXPECT_EQ(lm->cutsceneParking->GetComponent<RotateAround>()->target.get(), &car);
    EXPECT_EQ(trafficSystem->reference(), &car.transform());
    EXPECT_TRUE(sent("_CarEnterBtn_Clicked"));
}

struct TrafficCase {
    int carNumber;
    float distance;
    float height;
    int dummy; // -1: the copy to hide stays as it was
};

// Runs one test body for each row of the table at the end of the suite.
class GetInTraffic : public test::GamePlaySceneFixture, public ::testing::WithParamInterface<TrafficCase> {};

TEST_P(GetInTraffic, TheCarTakesTheTrafficCarsPlaceAndTheCameraFollowsTheCarNumber) {
    const TrafficCase& c = GetParam();
    // The number has to be written before the walk, because the walk copies it to activeCarTEMP
    // and picks the drivable car from it. With number 8 the player becomes cars[7] and the copy to
    // hide is dummies[2].
    trafficCar->GetComponent<carSelected>()->carIndex = c.carNumber;
    walkTo(trafficCar->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(GameConstants::activeCarTEMP, c.carNumber);
    ASSERT_TRUE(tap("GetInButton"));
    EXPECT_EQ(gpm->player.get(), cars[static_cast<std::size_t>(c.carNumber - 1)]);
    EXPECT_FALSE(trafficCar->activeSelf());
    EXPECT_NEAR(glm::distance(gpm->player->transform().position(), trafficCar->transform().position()), 0.0f,
                1e-4f);
    EXPECT_FLOAT_EQ(chase->distance, c.distance);
    EXPECT_FLOAT_EQ(chase->height, c.height);
    EXPECT_EQ(gpm->tempdummy.get(), dummies[static_cast<std::size_t>(c.dummy)]);
}

// In these rows the dummy index is the car number less six, so 6 gives 0 and 10 gives 4. A new row
// needs an entry in both arrays, as the test indexes them without a check.
INSTANTIATE_TEST_SUITE_P(CarNumbers, GetInTraffic,
                         ::testing::Values(TrafficCase{6, 6.5f, 1.92f, 0}, TrafficCase{7, 6.25f, 1.19f, 1},
                                           TrafficCase{8, 5.31f, 1.02f, 2}, TrafficCase{9, 5.7f, 1.43f, 3},
                                           TrafficCase{10, 4.9f, 1.14f, 4}));

// The scene's traffic has no car past ten, so the rest of the get-in button's table is read directly.
TEST(ChaseCameraTable, TrafficCarsPastTenAndOutsideTheTable) {
    struct Place {
        int number;
        float distance;
        float height;
    };
    // Number 16 lies outside the table. Its expected 9.0 and 9.5 are the values the camera had
    // before the call, so this row checks that an unknown number changes nothing.
    const Place places[] = {{11, 6.2f, 1.4f}, {12, 6.3f, 1.4f}, {13, 6.7f, 1.5f},
                            {14, 6.0f, 2.5f}, {15, 7.0f, 3.0f}, {16, 9.0f, 9.5f}};
    for (const Place& place : places) {
        core::Engine engine{1};
        packages::CarCamera& camera = engine.CreateObject("Camera").AddComponent<packages::CarCamera>();
        // The starting values differ from the places of numbers 11 to 15, so a number that the
        // table did not set would show up.
        camera.distance = 9.0f;
        camera.height = 9.5f;
        ChaseCameraPlaces::PlaceBehindTrafficCar(ChaseCameraPlaces::Road::GetInButton, place.number, camera);
        EXPECT_FLOAT_EQ(camera.distance, place.distance) << "car " << place.number;
        EXPECT_FLOAT_EQ(camera.height, place.height) << "car " << place.number;
    }
}

// The first walk goes up to the parked car and away again, so the manager has already had a
// candidate when the car without a drivable one is met. The tap at the end must not fall back on
// that earlier car.
TEST_F(CarCandidate, ACarWithoutADrivableCarIsNoCandidateAndLeavesTheEarlierOneUnused) {
    walkTo(parked->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
    walkTo(parked->transform().position() + glm::vec3(0.0f, 0.0f, 10.0f));
    ASSERT_FALSE(shown(gpm->intract1));
    trafficCar->GetComponent<carSelected>()->carIndex = 16;
    walkTo(trafficCar->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_FALSE(shown(gpm->intract1));
    EXPECT_FALSE(trafficCar->GetComponent<carSelected>()->activeCar);
    EXPECT_FALSE(gpm->trafficCar);
    EXPECT_FALSE(tap("GetInButton"));
    EXPECT_EQ(gpm->player.get(), human);
    EXPECT_TRUE(trafficCar->activeSelf());
}

// The traffic reference is filled first and is still a possible leftover when the parked car is
// entered. If it were used, the traffic car would be hidden and the player's car would appear in
// its place.
TEST_F(CarCandidate, AParkedCarAfterATrafficCarTakesItsOwnPlaceAndLeavesTheTrafficCarDriving) {
    walkTo(trafficCar->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
    ASSERT_EQ(gpm->trafficCar.get(), trafficCar);
    walkTo(parked->transform().position() + glm::vec3(0.0f, 0.0f, 10.0f));
    // The place is read before getting in, so the check below does not depend on what happens to
    // the parked copy.
    const glm::vec3 spot = parked->transform().position();
    auto& car = getIntoParkedCar();
    EXPECT_EQ(gpm->player.get(), &car);
    EXPECT_TRUE(trafficCar->activeSelf());
    EXPECT_NEAR(glm::distance(car.transform().position(), spot), 0.0f, 0.1f);
    // 6.3 is the parked car's camera distance. The traffic car's number 7 would have given 6.25.
    EXPECT_FLOAT_EQ(chase->distance, 6.3f);
}

// The manager keeps the part it hid in particles, so that getting out can show the same object
// again.
TEST_F(GetIn, TheExhaustOnLayerSeventeenIsHiddenWhileDrivingAndShownAfter) {
    core::Transform* exhaust = cars[2]->transform().Find("Exhaust");
    ASSERT_NE(exhaust, nullptr);
    getIntoParkedCar();
    EXPECT_EQ(gpm->particles.get(), &exhaust->gameObject());
    EXPECT_FALSE(exhaust->gameObject().activeSelf());
    ASSERT_TRUE(tap("GetOutButton"));
    EXPECT_TRUE(exhaust->gameObject().activeSelf());
}

TEST_F(GetIn, ACarWithoutALayerSeventeenPartHidesNothing) {
    // The layer is the one thing changed here and the child keeps its name, which shows that the
    // part is found by layer and not by name.
    cars[2]->transform().Find("Exhaust")->gameObject().layer = 0;
    getIntoParkedCar();
    EXPECT_FALSE(gpm->particles);
}

TEST_F(GetIn, GettingOutLeavesAParkedCopyAndPutsTheCharacterFourMetresBehindAlongZ) {
    auto& car = getIntoParkedCar();
    // The car is moved and turned so that the world's z axis and the car's heading give different
    // answers. Four metres back along z is 12 - 4 = 8 with x still at 30, while going back along a
    // heading of 90 degrees would have changed x.
    car.transform().setPosition({30.0f, 0.0f, 12.0f});
    car.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    ASSERT_TRUE(tap("GetOutButton"));
    EXPECT_EQ(gpm->player.get(), human);
    EXPECT_TRUE(human->activeSelf());
    EXPECT_NEAR(glm::distance(human->transform().position(), glm::vec3(30.0f, 0.0f, 8.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(human->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(parked->activeSelf());
    // The parked copy is brought to where the car was left, not shown again at its first spot.
    EXPECT_NEAR(glm::distance(parked->transform().position(), glm::vec3(30.0f, 0.0f, 12.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(car.activeSelf());
    EXPECT_FALSE(controllerOf(car).engineRunning());
    EXPECT_EQ(controllerOf(car).audioType, packages::EngineAudioMode::Off);
    EXPECT_FALSE(gpm->fuelCheck);
    EXPECT_FALSE(GameConstants::speedMeterCheck);
    EXPECT_FALSE(gpm->trafficCar);
    EXPECT_TRUE(shown(gpm->tpsCanvas));
    EXPECT_TRUE(shown(gpm->TPSCam));
    EXPECT_FALSE(shown(gpm->mainCam));
    EXPECT_FALSE(lm->missionManager->activeSelf());
    EXPECT_EQ(trafficSystem->reference(), &human->transform()) << "the traffic follows the character again";
    EXPECT_TRUE(sent("_CarExitBtn_Clicked"));
}

TEST_F(GetIn, GettingOutMidSlideEndsTheDriftAndPaysItThenNothingCountsOnFoot) {
    auto& car = getIntoParkedCar();
    ASSERT_TRUE(tap("DriftModeButton"));
    auto* body = car.GetComponent<physics::Rigidbody>();
    // Thrown sideways: the car faces along x and slides along z.
    for (int frame = 0; frame < 60; ++frame) {
        // The velocity is set again before each step, so that friction cannot end the slide before
        // the 60 frames are over.
        body->setVelocity({0.0f, 0.0f, 15.0f});
        step();
    }
    ASSERT_TRUE(drift->isDrifting);
    // The balance is read while the drift is still running, so the rise after the tap is what
    // getting out paid.
    const int before = coins();
    ASSERT_TRUE(tap("GetOutButton"));
    EXPECT_FALSE(drift->isDrifting);
    EXPECT_FLOAT_EQ(controllerOf(car).driftAngle, 0.0f) << "a switched-off car reports no drift angle";
    const int paid = coins();
    EXPECT_GT(paid, before);
    // Three seconds on foot and two more in the car give a leftover drift time to be counted or
    // paid again. The balance has to stay at the value read right after the exit.
    runFor(3.0);
    EXPECT_FALSE(drift->isDrifting);
    EXPECT_EQ(drift->driftScore, 0);
    getIntoParkedCar();
    runFor(2.0);
    EXPECT_EQ(coins(), paid) << "nothing more is paid at the next get-in";
}

// The character is already the player, so there is nothing to swap back and no exit event may be
// sent.
TEST_F(GetIn, GettingOutOnFootDoesNothing) {
    test::LogCapture log;
    gpm->GetOut();
    EXPECT_TRUE(human->activeSelf());
    EXPECT_FALSE(sent("_CarExitBtn_Clicked"));
}

// A second get-in while driving (a candidate left from the walk, a tap in the same frame) keeps the car
// driven.
TEST_F(GetIn, GettingInWhileDrivingChangesNothing) {
    auto& car = getIntoParkedCar();
    // The leftover candidate is put in by hand. A get-in that acted on it would switch on cars[4]
    // and send a second enter event.
    gpm->tempplayer = cars[4];
    test::LogCapture log;
    gpm->GetIn();
    step();
    EXPECT_EQ(gpm->player.get(), &car);
    EXPECT_TRUE(car.activeSelf());
    EXPECT_FALSE(cars[4]->activeSelf());
    EXPECT_EQ(countSent("_CarEnterBtn_Clicked"), 1);
    EXPECT_TRUE(log.contains("already drives"));
}

// Getting out switches the mission manager off, so the second get-in has to switch it on again and
// not rely on the first.
TEST_F(GetIn, OutAndInAgainEntersTheSameCarWithTheMissionOffersRestarted) {
    auto& car = getIntoParkedCar();
    ASSERT_TRUE(tap("GetOutButton"));
    step();
    getIntoParkedCar();
    EXPECT_EQ(gpm->player.get(), &car);
    EXPECT_TRUE(lm->missionManager->activeSelf());
    EXPECT_EQ(countSent("_CarEnterBtn_Clicked"), 2);
}

// --- The enter/exit add-on's road.

class AddOnRoad : public test::GamePlaySceneFixture {
protected:
    // The base set-up comes first because it builds the character whose components are read here.
    // A fatal assertion in SetUp keeps the test body from running with a null pointer.
    void SetUp() override {
        GamePlaySceneFixture::SetUp();
        // The scene's own add-on and steps, on the character; the tests hand it the car to enter.
        addOn = human->GetComponent<packages::CarEnterExit>();
        ASSERT_NE(addOn, nullptr);
        EXPECT_EQ(addOn->chaseCamera.get(), chase);
        addOn->autoTarget = false;
        steps = human->GetComponent<CarEnterExitSteps>();
        ASSERT_NE(steps, nullptr);
        EXPECT_EQ(steps->gpm.get(), gpm);
    }
    // Puts cars[0] under a new holder that carries the marker, so the steps can get the number
    // from the car's parent. Another call moves the same car to another holder, and the latest
    // number counts.
    core::GameObject& trafficModel(int number) {
        auto& holder = make("TrafficModel" + std::to_string(number));
        holder.AddComponent<packages::VehicleMarker>().carNumber = number;
        cars[0]->transform().SetParent(&holder.transform());
        return holder;
    }
    packages::CarEnterExit* addOn = nullptr;
    CarEnterExitSteps* steps = nullptr;
};

// The add-on is called directly and the manager's state is checked, which shows that the steps
// pass the car on to the camera, drift scorer, missions and traffic as the button's way does.
TEST_F(AddOnRoad, GettingInMakesTheCarThePlayerWithDriftScoringOffersAndTraffic) {
    auto& car = *cars[0];
    ASSERT_TRUE(addOn->GetIn(&controllerOf(car)));
    EXPECT_EQ(gpm->player.get(), &car);
    EXPECT_FLOAT_EQ(chase->distance, 6.3f);
    EXPECT_FLOAT_EQ(chase->height, 1.51f);
    EXPECT_EQ(drift->carController.get(), &controllerOf(car));
    EXPECT_TRUE(GameConstants::speedMeterCheck);
    EXPECT_TRUE(lm->missionManager->activeSelf());
    EXPECT_EQ(lm->cutsceneParking->transform().parent(), &car.transform());
    EXPECT_EQ(trafficSystem->reference(), &car.transform());
    EXPECT_TRUE(controllerOf(car).engineRunning());
    EXPECT_TRUE(sent("_CarEnterBtn_Clicked"));

    step();
    ASSERT_TRUE(addOn->GetOut());
    EXPECT_EQ(gpm->player.get(), human);
    EXPECT_FALSE(GameConstants::speedMeterCheck);
    EXPECT_FALSE(lm->missionManager->activeSelf());
    EXPECT_EQ(trafficSystem->reference(), &human->transform());
    EXPECT_FALSE(controllerOf(car).engineRunning());
    EXPECT_EQ(controllerOf(car).audioType, packages::EngineAudioMode::Off);
    EXPECT_TRUE(sent("_CarExitBtn_Clicked"));
}

TEST_F(AddOnRoad, ATrafficCarsMarkerNumberPlacesTheCamera) {
    struct Place {
        int number;
        float distance;
        float height;
    };
    // This way in has its own numbering. Numbers 16 to 20 have the places that 11 to 15 have in
    // the get-in button's table, so 16 gives 6.2 and 1.4 here, while it changes nothing there. An
    // entry cannot be carried from one table to the other by its number.
    const Place places[] = {{11, 6.5f, 1.51f}, {12, 5.4f, 1.1f}, {13, 7.0f, 1.8f}, {14, 6.1f, 1.51f},
                            {15, 6.2f, 1.51f}, {16, 6.2f, 1.4f}, {17, 6.3f, 1.4f}, {18, 6.7f, 1.5f},
                            {19, 6.0f, 2.5f},  {20, 7.0f, 3.0f}};
    for (const Place& place : places) {
        trafficModel(place.number);
        cars[0]->SetActive(true);
        // The steps are called without a get-out between the rows, so each call has to overwrite
        // the place set by the one before.
        steps->OnGetIn(controllerOf(*cars[0]));
        EXPECT_FLOAT_EQ(chase->distance, place.distance) << "car " << place.number;
        EXPECT_FLOAT_EQ(chase->height, place.height) << "car " << place.number;
    }
}

TEST_F(AddOnRoad, ThePartOnLayerSeventeenIsHiddenAndShownAgain) {
    // The part is looked up before getting in and kept, so the same object is checked both hidden
    // and shown.
    core::GameObject& part = cars[0]->transform().Find("Exhaust")->gameObject();
    addOn->GetIn(&controllerOf(*cars[0]));
    EXPECT_FALSE(part.activeSelf());
    step();
    addOn->GetOut();
    EXPECT_TRUE(part.activeSelf());
}

// --- The in-level car swap and its colour-grading zone.

class CarChanger : public test::GamePlaySceneFixture {
protected:
    void SetUp() override {
        GamePlaySceneFixture::SetUp();
        auto& zone = make("ChangeZone");
        zone.tag = "changeCar";
        auto& trigger = zone.AddComponent<physics::BoxCollider>();
        // Six metres centred on z 100 reach from 97 to 103.
        trigger.setSize({6.0f, 4.0f, 6.0f});
        trigger.setIsTrigger(true);
        zone.transform().setPosition({0.0f, 1.0f, 100.0f});
        effect = &make("SwapEffect");
        effect->SetActive(false);
        core::Engine::BuildScope scope(engine);
        changer = &zone.AddComponent<CarChangerScript>();
        // The effect is set inside the build scope that adds the component, so that it is in place
        // when the component starts.
        changer->effect = effect;
    }
    CarChangerScript* changer = nullptr;
    core::GameObject* effect = nullptr;
};

TEST_F(CarChanger, SwapsThePlayerForTheSecondCarInItsPlaceAndShowsItATenthOfASecondLater) {
    auto& first = getIntoParkedCar();
    first.transform().setPosition({5.0f, 0.0f, 6.0f});
    changer->carSet();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(effect->activeSelf());
    // The manager's player changes at once, although the second car is still switched off. Until
    // the delay ends, code that reads the player meets an inactive object.
    EXPECT_EQ(gpm->player.get(), cars[1]);
    EXPECT_NEAR(glm::distance(cars[1]->transform().position(), glm::vec3(5.0f, 0.0f, 6.0f)), 0.0f, 1e-4f);
    // The swap switches its own object off straight away, so the delayed showing of the car must
    // not depend on that object staying active.
    EXPECT_FALSE(changer->gameObject().activeSelf());
    // The checks at 0.05 s and 0.15 s lie on both sides of the 0.1 s delay.
    runFor(0.05);
    EXPECT_FALSE(cars[1]->activeSelf());
    runFor(0.1);
    EXPECT_TRUE(cars[1]->activeSelf());
}

TEST_F(CarChanger, ThePlayersCarTurnsTheGradingOnInsideTheZoneAndOffOutside) {
    auto& ball = make("PlayerBall");
    ball.tag = "Player";
    ball.AddComponent<physics::SphereCollider>();
    // Without gravity the ball keeps its height of 1 m inside the zone, so it is the move below
    // that takes it out.
    ball.AddComponent<physics::Rigidbody>().setUseGravity(false);
    // Nobody gets into a car in this test, so the main camera that a get-in would show is switched
    // on by hand.
    gpm->mainCam->SetActive(true);
    ball.transform().setPosition({0.0f, 1.0f, 100.0f});
    step(3);
    EXPECT_TRUE(grading->enabled());
    // 120 is 17 m past the zone's edge at z 103.
    ball.transform().setPosition({0.0f, 1.0f, 120.0f});
    step(3);
    EXPECT_FALSE(grading->enabled());
}

} // namespace
} // namespace tv
