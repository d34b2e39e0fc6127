/*
 * Plays through the gameplay scene's spare car and its car swap by tapping buttons, then reads the
 * manager, cameras, cars, ads and analytics to see what each tap caused. The fixture provides the
 * running scene and the walking helpers; tapped adds a finger that must be able to reach a button
 * before pressing it. Order matters throughout, since the enter button is offered only near the
 * spare car and the exit button only after getting in.
 */
#include "game/GamePlaySceneFixture.h"
#include "support/Finger.h"

#include "game/cars/CarChangerScript.h"
#include "platform/packages/car/CarEnterExit.h"
#include "platform/physics/colliders/Collider.h"

namespace tv::scenes {
namespace {

// The spare car's road into and out of a car, and the car swap, tapped as a player does.
class SecondCarRoads : public test::GamePlaySceneFixture {
protected:
    // The base fixture has to load the scene first, because the spare car is looked up among its
    // objects.
    void SetUp() override {
        GamePlaySceneFixture::SetUp();
        spare = &object("SpareCar");
    }
    // Walks to a point two units along z from the car. The position is read at the time of the
    // call, so it also works after the car has been left somewhere else.
    void standBySpareCar() { walkTo(spare->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f)); }
    test::Finger finger;
    // Taps a button as a player could and tells whether the tap landed. If the button cannot be
    // reached, && skips the tap, but a frame still passes, so callers must assert the result
    // instead of assuming the press took place.
    bool tapped(const std::string& name) {
        const bool landed = finger.Reaches(name) && finger.Tap(name);
        step();
        return landed;
    }
    core::GameObject* spare = nullptr;
};

// Goes through two ways into a car: the add-on's enter and exit buttons for the spare car, then
// the get-in road for a parked one. Each way must offer its own exit and hide the other's.
TEST_F(SecondCarRoads, TheSpareCarIsDrivenThroughTheAddOnsButtonsAndLeftWhereItStopped) {
    core::GameObject& marker = object("SpareCarMarker");
    standBySpareCar();
    ASSERT_TRUE(tapped("EnterCarButton"));
    EXPECT_EQ(gpm->player.get(), spare);
    EXPECT_FALSE(human->activeSelf());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_TRUE(shown(gpm->raceCanvas));
    EXPECT_FALSE(shown(gpm->tpsCanvas));
    EXPECT_TRUE(shown(gpm->mainCam));
    // Both the chase camera and the drift scorer must have moved to the spare car's controller;
    // either one left on an earlier car would follow or score the wrong vehicle.
    EXPECT_EQ(chase->playerCar.get(), &controllerOf(*spare));
    EXPECT_EQ(drift->carController.get(), &controllerOf(*spare));
    EXPECT_TRUE(controllerOf(*spare).engineRunning());
    EXPECT_TRUE(sent("_CarEnterBtn_Clicked"));
    // The get-in road's exit would leave the add-on thinking it still drives; only its own exit is offered.
    EXPECT_FALSE(finger.Reaches("GetOutButton"));

    ASSERT_TRUE(tapped("ExitCarButton"));
    EXPECT_EQ(gpm->player.get(), human);
    EXPECT_TRUE(human->activeSelf());
    EXPECT_TRUE(shown(gpm->tpsCanvas));
    EXPECT_FALSE(shown(gpm->raceCanvas));
    EXPECT_FALSE(shown(gpm->mainCam));
    EXPECT_TRUE(spare->activeSelf());
    EXPECT_FALSE(controllerOf(*spare).engineRunning());
    EXPECT_TRUE(sent("_CarExitBtn_Clicked"));

    // Back in again, and the get-in road's car works as before afterwards.
    ASSERT_TRUE(tapped("EnterCarButton"));
    EXPECT_EQ(gpm->player.get(), spare);
    ASSERT_TRUE(tapped("ExitCarButton"));
    // Taking the other road last shows that two rounds with the spare car left nothing behind: the
    // player becomes the third car, and only that road's exit button is within reach.
    getIntoParkedCar();
    EXPECT_EQ(gpm->player.get(), cars[2]);
    EXPECT_TRUE(finger.Reaches("GetOutButton"));
    EXPECT_FALSE(finger.Reaches("ExitCarButton"));
}

// Getting in and getting out must each ask for one rewarded video, set reward 3, and record the
// event only after the reward is granted.
TEST_F(SecondCarRoads, EachWayInAndOutOfTheSpareCarAsksForTheRewardedVideoOfItsKind) {
    ads->ready.rewardedAd = true;
    standBySpareCar();
    // The order is fixed: the exit button can be tapped only because the first pass got into the
    // car.
    for (const char* button : {"EnterCarButton", "ExitCarButton"}) {
        SCOPED_TRACE(button);
        // Clearing on each pass makes the counts belong to one tap. Without it the second pass
        // would count 2 where 1 is expected, and a reward of 3 left from the first would hide a
        // tap that set nothing.
        analytics.clear();
        ads->clearCalls();
        GameConstants::activeReward = 0;
        ASSERT_TRUE(tapped(button));
        EXPECT_EQ(ads->count("ShowRewardedVideo"), 1);
        EXPECT_EQ(GameConstants::activeReward, 3);
        EXPECT_FALSE(sent("_RewardedVideo_CarEnterORCarExit")) << "paid only once the video opens";
        ASSERT_TRUE(ads->GrantReward());
        EXPECT_EQ(countSent("_RewardedVideo_CarEnterORCarExit"), 1);
        runFor(1.0); // past the guard that holds back a second request
    }
    EXPECT_EQ(gpm->player.get(), human) << "the video does not get in the way of getting in and out";
}

// Two units from the car the enter button is within reach and at twelve it is not. The second half
// repeats this after the car has been moved, so a button tied to the first parking place would
// fail.
TEST_F(SecondCarRoads, TheEnterButtonShowsByTheSpareCarWhereverItWasLeft) {
    EXPECT_FALSE(finger.Reaches("EnterCarButton"));
    standBySpareCar();
    EXPECT_TRUE(finger.Reaches("EnterCarButton"));
    walkTo(spare->transform().position() + glm::vec3(0.0f, 0.0f, 12.0f));
    EXPECT_FALSE(finger.Reaches("EnterCarButton"));

    standBySpareCar();
    ASSERT_TRUE(tapped("EnterCarButton"));
    const glm::vec3 elsewhere{-120.0f, 0.0f, -160.0f};
    // The car is placed directly instead of being driven there, and two frames pass before the
    // exit so that the scene can take up the new position.
    spare->transform().setPosition(elsewhere);
    step(2);
    ASSERT_TRUE(tapped("ExitCarButton"));
    step(2);
    // No walk comes before this check: the exit itself must have put the character down close
    // enough to the moved car.
    EXPECT_TRUE(finger.Reaches("EnterCarButton"));
    walkTo(elsewhere + glm::vec3(0.0f, 0.0f, 12.0f));
    EXPECT_FALSE(finger.Reaches("EnterCarButton"));
}

// The swap replaces the parked car with the second one and switches its own zone off, which is
// what limits it to one use.
TEST_F(SecondCarRoads, TheSwapButtonHandsTheDriverTheSecondCarOnce) {
    core::GameObject& zone = object("CarChangerZone");
    CarChangerScript& changer = *zone.GetComponent<CarChangerScript>();
    EXPECT_EQ(changer.gpm.get(), gpm);
    EXPECT_TRUE(zone.CompareTag("changeCar"));
    EXPECT_TRUE(zone.GetComponent<physics::Collider>()->isTrigger());
    EXPECT_FALSE(finger.Reaches("ChangeCarButton")); // on foot the driving display is away

    core::GameObject& first = getIntoParkedCar();
    ASSERT_TRUE(tapped("ChangeCarButton"));
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(gpm->player.get(), cars[1]);
    EXPECT_TRUE(shown(changer.effect));
    EXPECT_FALSE(zone.activeSelf());
    EXPECT_FALSE(finger.Reaches("ChangeCarButton"));
    // The manager names the new car at once, but whether that car is active is checked only after
    // a further 0.2 seconds, so the swap may finish over several frames.
    runFor(0.2);
    EXPECT_TRUE(cars[1]->activeSelf());
}

TEST_F(SecondCarRoads, DrivingIntoTheSwapZoneTintsTheDrivingCamera) {
    core::GameObject& zone = object("CarChangerZone");
    core::GameObject& car = getIntoParkedCar();
    // A kinematic body is not moved by gravity or collisions, so the car stays where it is put
    // during the frames that follow.
    car.GetComponent<physics::Rigidbody>()->setIsKinematic(true);
    car.transform().setPosition(zone.transform().position());
    step(3);
    EXPECT_TRUE(grading->enabled());
    // Thirty units to the side takes the car out of the zone, and the grading must go off again,
    // not just come on.
    car.transform().setPosition(zone.transform().position() + glm::vec3(30.0f, 0.0f, 0.0f));
    step(3);
    EXPECT_FALSE(grading->enabled());
}

} // namespace
} // namespace tv::scenes
