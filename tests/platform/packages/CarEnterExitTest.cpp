/*
 * Checks how an on-foot character gets into a car and out again through the CarEnterExit add-on.
 * While the engine steps, the add-on picks a target vehicle in reach; GetIn and GetOut then hand
 * control, camera and visibility over, or refuse with a log message. Listeners on both events
 * write to one list, so a test can tell which events ran and in what order. The tests must step
 * after moving the character or switching a car, before they read the target.
 */
#include "platform/packages/car/CarEnterExit.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarCamera.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "tests/platform/packages/CarWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv::packages {
namespace {

// The on-foot character with the add-on beside a parked car that stands, kinematic, under a holder object.
class EnterExit : public tv::test::EngineFixture {
protected:
    test::CarWorld world{engine};
    CarController& car = *world.car;
    core::GameObject& holder = make("Parked cars");
    core::GameObject& marker = make("Car marker");
    core::GameObject& character = make("Character");
    CarEnterExit& addOn = character.AddComponent<CarEnterExit>();
    core::GameObject& cameraObject = make("Main Camera");
    CarCamera& chase = cameraObject.AddComponent<CarCamera>();
    std::vector<std::string> steps;
    tv::test::LogCapture log;

    void SetUp() override {
        CarSettings::ResetForTests();
        holder.transform().setPosition({10, 0, 0});
        // With false the car keeps its local values, so the local (0, 0, 5) set next puts it at
        // (10, 0, 5) in the world.
        car.transform().SetParent(&holder.transform(), false);
        car.transform().setLocalPosition({0, 0, 5});
        car.rigidbody()->setIsKinematic(true);
        car.KillEngine();
        addOn.carPositionMarker = &marker;
        addOn.chaseCamera = &chase;
        addOn.onGetIn.AddListener([this](CarEnterExit& self, CarController& vehicle) {
            EXPECT_EQ(&self, &addOn);
            steps.push_back("in:" + vehicle.gameObject().name);
        });
        addOn.onGetOut.AddListener([this](CarEnterExit&, CarController& vehicle) {
            steps.push_back("out:" + vehicle.gameObject().name);
        });
        character.transform().setPosition({12, 0, 5});
        // Gives the add-on frames to find its target; the character stands 2 m from the car.
        step(3);
    }
};

TEST_F(EnterExit, TargetsTheCarInReachAndGetsInAndOutThroughItsOwnStepsThenTheGames) {
    EXPECT_EQ(addOn.targetVehicle.get(), &car); // 2 m away
    ASSERT_TRUE(addOn.GetIn());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(character.activeSelf());
    // The car leaves its holder but must keep its world position. Had it kept its local one, it
    // would have jumped to (0, 0, 5).
    EXPECT_EQ(car.transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(car.transform().position(), glm::vec3(10, 0, 5)), 0.0f,
                1e-4f); // kept its place
    EXPECT_FALSE(car.rigidbody()->isKinematic());
    EXPECT_TRUE(car.engineRunning());
    EXPECT_EQ(chase.playerCar.get(), &car);
    EXPECT_EQ(addOn.currentVehicle.get(), &car);
    EXPECT_EQ(steps, (std::vector<std::string>{"in:Car"}));

    // Too fast to leave: refused, nothing changes.
    car.externalInput = true;
    car.externalInputs.throttle = 1.0f;
    runFor(3.0);
    // No event may run for a refused exit either; the list at the end of the test still holds one
    // entry each way.
    EXPECT_FALSE(addOn.GetOut());
    EXPECT_TRUE(log.contains("too fast to get out"));
    EXPECT_EQ(addOn.currentVehicle.get(), &car);

    // Swaps the throttle for the brake and waits until the car is slow enough to leave.
    car.externalInputs = {0.0f, 1.0f, 0.0f, 0.0f, false};
    while (car.speed > 5.0f) {
        runFor(0.1);
    }
    ASSERT_TRUE(addOn.GetOut());
    EXPECT_FALSE(car.engineRunning());
    EXPECT_TRUE(character.activeSelf());
    EXPECT_FALSE(addOn.currentVehicle);
    // The offset is in the car's own space, so it turns with the car. No step runs between GetOut
    // and this line, so the car is still where it was when the character was put down.
    const glm::vec3 beside = car.transform().TransformPoint(addOn.exitOffset);
    EXPECT_NEAR(glm::distance(character.transform().position(), beside), 0.0f, 1e-3f);
    EXPECT_EQ(steps, (std::vector<std::string>{"in:Car", "out:Car"}));
}

TEST_F(EnterExit, OutOfReachThereIsNoTargetAndTheWrongMovesAreRefused) {
    character.transform().setPosition({30, 0, 5});
    step(3);
    EXPECT_FALSE(addOn.targetVehicle);
    // The car is 20 m away and nobody is driving, so both calls have nothing to act on.
    EXPECT_FALSE(addOn.GetIn());
    EXPECT_FALSE(addOn.GetOut());
    EXPECT_TRUE(log.contains("no vehicle to get into"));
    EXPECT_TRUE(log.contains("not in a car"));

    // A vehicle named by the caller needs no target: the character is still out of reach here.
    ASSERT_TRUE(addOn.GetIn(&car)); // the game may name the vehicle itself
    EXPECT_FALSE(addOn.GetIn(&car));
    EXPECT_TRUE(log.contains("already driving"));
    // The second, refused call must not raise the event again.
    EXPECT_EQ(steps, (std::vector<std::string>{"in:Car"}));
}

// A switched-off car is nobody's to take: the character gets into the car in reach behind it, and with only
// the switched-off one in reach into none.
TEST_F(EnterExit, GettingInSkipsASwitchedOffCarInReach) {
    CarController& nearer = CarPrefab{}.Build(make("Nearer car"));
    // Stands 1 m from the character against 2 m for the other car, so distance alone would choose
    // it.
    nearer.transform().setPosition({11, 0, 5});
    // The two cars stand only 1 m apart, and as a kinematic body this one is not pushed away.
    nearer.rigidbody()->setIsKinematic(true);
    nearer.setEnabled(false);
    step(3);
    EXPECT_EQ(addOn.targetVehicle.get(), &car);
    ASSERT_TRUE(addOn.GetIn());
    EXPECT_EQ(addOn.currentVehicle.get(), &car);
    // Nothing has stepped since getting in, so the car is at rest and slow enough to leave.
    ASSERT_TRUE(addOn.GetOut());

    car.setEnabled(false);
    // Getting out put the character at the exit offset, so it is moved back to where both cars,
    // now switched off, are in reach.
    character.transform().setPosition({12, 0, 5});
    step(3);
    EXPECT_FALSE(addOn.targetVehicle);
    EXPECT_FALSE(addOn.GetIn());
    EXPECT_EQ(steps, (std::vector<std::string>{"in:Car", "out:Car"}));
}

} // namespace
} // namespace tv::packages
