/*
 * Simulates a whole car and checks its speed, gears, fuel, sound, sliding and settings. Tests set
 * the input, mostly through the pressing flags of the on-screen buttons, advance the engine by
 * frames and then read the controller's public state. CarSettings is one instance shared by every
 * world, so the fixtures reset it before and after each test. Tests that compare runs build their
 * own Engine and CarWorld, so that each run starts from the same state.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/Transform.h"
#include "platform/input/InputState.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "tests/platform/packages/CarWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tv::packages {
namespace {

// The stock car on flat ground, driven through the on-screen buttons.
class CarDriving : public tv::test::EngineFixture {
protected:
    // Must stay above the two references below: members are initialised in order of declaration,
    // and both are taken from this world.
    test::CarWorld world{engine};
    CarController& car = *world.car;
    CarTouchControls& controls = *world.controls;

    void SetUp() override {
        // The car already exists here, because members are built before SetUp. The reset in
        // TearDown is what keeps one test's settings away from the next test's car.
        CarSettings::ResetForTests();
        runFor(3.0); // settle on the springs
    }
    void TearDown() override { CarSettings::ResetForTests(); }

    // The flag stays set until it is cleared, so a button is held over all following frames and
    // must be released explicitly.
    void hold(core::Ref<ui::PointerHold>& button, bool down = true) { button->pressing = down; }
    glm::vec3 position() const { return car.transform().position(); }
    // Degrees the car has turned about the vertical, positive to the right.
    float yaw() const {
        const glm::vec3 f = car.transform().forward();
        // With x first, a car facing +z reads 0 and one facing +x reads 90. The result wraps at
        // 180, so two readings must not simply be subtracted.
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(CarDriving, ACarAtRestStaysAtRest) {
    const glm::vec3 start = position();
    runFor(10.0);
    EXPECT_LT(glm::distance(position(), start), 0.001f);
    EXPECT_LT(car.speed, 0.1f);
    EXPECT_EQ(car.currentGear, 0);
    // Exactly zero, although a little creeping speed is allowed above: the direction of so small a
    // velocity would be mere noise.
    EXPECT_EQ(car.driftAngle, 0.0f);
    EXPECT_TRUE(car.engineRunning());
}

TEST_F(CarDriving, FullThrottleOnTheGasButtonDrivesForwardUpThroughTheGears) {
    hold(controls.gasButton);
    // Starts with the gear at rest and grows only when a reading differs from the last one.
    // Readings come once a second, so a gear held for less than that could be missed and would
    // look like a skipped one.
    std::vector<int> gears{car.currentGear};
    float lastSpeed = 0.0f;
    for (int second = 0; second < 12; ++second) {
        runFor(1.0);
        EXPECT_GT(car.speed, lastSpeed) << "second " << second;
        lastSpeed = car.speed;
        if (car.currentGear != gears.back()) {
            gears.push_back(car.currentGear);
        }
        EXPECT_LT(std::abs(car.driftAngle), 2.0f);
    }
    ASSERT_GE(gears.size(), 4u); // one gear after the other, never skipping or going back
    for (std::size_t i = 0; i < gears.size(); ++i) {
        // Equal index and value means the list reads 0, 1, 2, 3 and so on; a skipped gear or a
        // shift down breaks the match.
        EXPECT_EQ(gears[i], static_cast<int>(i));
    }
    EXPECT_GT(car.speed, 150.0f);
    EXPECT_GT(position().z, 150.0f);
    EXPECT_NEAR(position().x, 0.0f, 0.5f);
    // At or below this engine speed the gearbox would have reason to shift down again.
    EXPECT_GT(car.engineRPM, car.shiftDownRPM);
}

TEST_F(CarDriving, SteeringButtonsTurnTheCarTheirWay) {
    hold(controls.gasButton);
    runFor(2.0);
    for (const auto& [button, sign] :
         {std::pair{&controls.rightButton, 1.0f}, std::pair{&controls.leftButton, -1.0f}}) {
        hold(*button);
        float turned = 0.0f;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            const float before = yaw();
            step();
            // Summed frame by frame because the car may turn past 180 degrees. Going from 170 to
            // -170 is a raw difference of -340, but DeltaAngle gives the 20 degrees really turned.
            turned += core::Mathf::DeltaAngle(before, yaw());
        }
        hold(*button, false);
        // The sign turns a left turn into a positive number, so one limit serves both buttons.
        EXPECT_GT(sign * turned, 60.0f);
    }
}

TEST_F(CarDriving, TheHandBrakeInAFastTurnSlidesTheRearOutInEveryPreset) {
    for (const int preset : {0, 5}) {
        // A new engine and car for each preset, so that no speed or slide carries over from the
        // one before.
        core::Engine other{1};
        test::CarWorld fresh{other};
        ASSERT_TRUE(CarSettings::Instance().SetBehaviourType(preset));
        // The line above changes only the shared settings; this call makes the car that is already
        // built take over the chosen preset.
        fresh.car->UpdateBehaviour();
        other.RunFor(1.0, kFrame);
        fresh.controls->gasButton->pressing = true;
        other.RunFor(5.0, kFrame);
        EXPECT_GT(fresh.car->speed, 70.0f);
        fresh.controls->rightButton->pressing = true;
        // The car is already turning right when the hand brake comes on, which decides the side
        // the tail goes to.
        other.RunFor(0.6, kFrame);
        fresh.controls->handbrakeButton->pressing = true;
        float angle = 0.0f;
        float slip = 0.0f;
        for (int frame = 0; frame < 48; ++frame) {
            other.Step(kFrame);
            // The peak may fall on any of the 48 frames, so the largest size is kept without its
            // sign. The sign is checked once, on the last frame.
            angle = std::max(angle, std::abs(fresh.car->driftAngle));
            slip = std::max(slip, fresh.rearSideSlip());
        }
        EXPECT_GT(angle, 30.0f) << "preset " << preset;
        EXPECT_GT(slip, 0.5f) << "preset " << preset;
        EXPECT_LT(fresh.car->driftAngle, 0.0f) << "the tail swings out to the left in a right turn";
    }
}

// The same drive in two fresh worlds: throttle, a right turn and a hand-brake slide.
std::vector<glm::vec3> Drive() {
    core::Engine engine{7};
    test::CarWorld world{engine};
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // At 60 frames a second the throttle starts after half a second and the steering after
        // four. The hand brake is held for frames 301 to 339, inside the turn, so the run covers
        // both grip and sliding.
        world.controls->gasButton->pressing = frame > 30;
        world.controls->rightButton->pressing = frame > 240;
        world.controls->handbrakeButton->pressing = frame > 300 && frame < 340;
        engine.Step(1.0f / 60.0f);
        path.push_back(world.car->transform().position());
    }
    return path;
}

TEST(CarDeterminism, TwoIdenticalRunsGiveIdenticalTrajectories) {
    // A plain TEST has no fixture to reset the shared settings, and both runs need the same ones.
    CarSettings::ResetForTests();
    const std::vector<glm::vec3> first = Drive();
    const std::vector<glm::vec3> second = Drive();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance, as the runs must match bit for bit. ASSERT stops
        // at the first frame that differs, which is the useful one, since later frames only build
        // on it.
        ASSERT_EQ(first[i], second[i]) << "frame " << i;
    }
    // Two cars that never moved would also match, so the drive must have led somewhere.
    EXPECT_GT(glm::length(first.back()), 50.0f);
}

TEST_F(CarDriving, FuelBurnsWhileTheEngineRunsAndAnEmptyTankGivesNoDrive) {
    // Idling burns a tenth of full-throttle use; the switch stops it.
    float before = car.fuelTank();
    runFor(10.0);
    EXPECT_NEAR(before - car.fuelTank(), 10.0f * car.fuelUsePerSecond * car.idleFuelShare, 1e-4f);
    // Only the fuel use is switched off here; the engine keeps running.
    car.useFuel = false;
    before = car.fuelTank();
    runFor(5.0);
    EXPECT_EQ(car.fuelTank(), before);
    car.useFuel = true;

    hold(controls.gasButton);
    runFor(10.0);
    // The reading in before is still right, because the tank did not change while useFuel was off.
    // Full throttle comes on top of idling: with an idle share of 0.1 the burn is 1.1 times
    // fuelUsePerSecond.
    EXPECT_NEAR(before - car.fuelTank(), 10.0f * car.fuelUsePerSecond * (car.idleFuelShare + 1.0f), 1e-3f);

    // Out of fuel with the throttle held the car only slows down...
    car.setFuelTank(0.0f);
    float last = car.speed;
    for (int second = 0; second < 3; ++second) {
        runFor(1.0);
        EXPECT_LT(car.speed, last);
        last = car.speed;
    }
    // ...and once stopped it stays there.
    hold(controls.gasButton, false);
    hold(controls.brakeButton);
    // Stops just short of standstill, because a brake held at rest would make the car back up.
    while (car.speed > 0.5f) {
        runFor(0.1);
    }

    hold(controls.brakeButton, false);
    hold(controls.gasButton);
    // Lets the remaining roll die out before the reference position is taken.
    runFor(1.0);
    const glm::vec3 stopped = position();
    runFor(3.0);
    EXPECT_LT(glm::distance(position(), stopped), 0.05f);
    EXPECT_EQ(car.fuelTank(), 0.0f);
    EXPECT_TRUE(car.engineRunning()); // a refill alone gets it going again

    car.setFuelTank(1.0f);
    runFor(3.0);
    EXPECT_GT(car.speed, 20.0f);
}

TEST_F(CarDriving, WithTheEngineOffTheThrottleDoesNothingUntilItStarts) {
    car.KillEngine();
    hold(controls.gasButton);
    const glm::vec3 start = position();
    const float fuel = car.fuelTank();
    runFor(3.0);
    EXPECT_LT(glm::distance(position(), start), 0.01f);
    // The gas button is held all this time, so zero here shows that the throttle cannot turn over
    // an engine that is off. It stays held for the start below, which must be enough to drive
    // away.
    EXPECT_EQ(car.engineRPM, 0.0f);
    EXPECT_EQ(car.fuelTank(), fuel);

    car.StartEngine();
    runFor(3.0);
    EXPECT_GT(car.speed, 20.0f);
}

TEST_F(CarDriving, BoostAddsPowerAndBurnsFuelFaster) {
    auto launch = [](bool boost) {
        core::Engine other{1};
        test::CarWorld fresh{other};
        other.RunFor(1.0, kFrame);
        fresh.controls->gasButton->pressing = true;
        fresh.controls->boostButton->pressing = boost;
        other.RunFor(8.0, kFrame);
        // Fuel used is taken as 1 minus what is left, as 1 is a full tank. It includes the second
        // of idling before the launch, in both runs.
        return std::pair{fresh.car->speed, 1.0f - fresh.car->fuelTank()};
    };
    const auto [plainSpeed, plainFuel] = launch(false);
    const auto [boostSpeed, boostFuel] = launch(true);
    EXPECT_GT(boostSpeed, plainSpeed + 10.0f);
    EXPECT_GT(boostFuel, 1.6f * plainFuel); // double while boosting, which gear changes interrupt
}

TEST_F(CarDriving, BrakingAtAStandstillBacksUpWithASpeedThatIsNeverNegative) {
    hold(controls.brakeButton);
    runFor(3.0);
    EXPECT_LT(position().z, -2.0f);
    EXPECT_EQ(car.direction, -1);
    EXPECT_EQ(car.currentGear, 0);
    // Speed is a size without a sign; direction carries the sign, and the gear stays at 0 in
    // reverse.
    EXPECT_GT(car.speed, 5.0f);
    EXPECT_LE(car.speed, car.maxReverseSpeed + 1.0f);
    EXPECT_NEAR(car.driftAngle, 0.0f, 2.0f); // measured against the tail while reversing

    hold(controls.brakeButton, false);
    hold(controls.gasButton); // the gas pedal brakes the reversing car, then drives it forward
    // Long enough to stop the backward roll and set off forward, so the distance measured after it
    // holds forward motion only.
    runFor(4.0);
    const float turnedAt = position().z;
    runFor(1.0);
    EXPECT_EQ(car.direction, 1);
    EXPECT_GT(position().z, turnedAt + 3.0f);
}

TEST_F(CarDriving, AThrottleCutHoldsTheDriveBrieflyAndThenClearsItself) {
    hold(controls.gasButton);
    car.throttleCut = true;
    runFor(0.2);
    EXPECT_LT(car.speed, 1.0f);
    // The test sets the flag once and never clears it. It must hold at 0.2 s and be gone by 1.2 s,
    // cleared by the controller.
    EXPECT_TRUE(car.throttleCut);
    runFor(1.0);
    EXPECT_FALSE(car.throttleCut);
    EXPECT_GT(car.speed, 5.0f);
}

TEST_F(CarDriving, AGearListShortenedDuringAShiftKeepsTheGearInsideIt) {
    hold(controls.gasButton);
    // Goes one frame at a time to stop on the very frame the gear changes; a longer run could pass
    // the end of the shift. The limit of 600 frames ends the loop if no shift comes.
    for (int frame = 0; frame < 600 && car.currentGear == 0; ++frame) {
        step();
    }
    ASSERT_EQ(car.currentGear, 1); // the shift into second has just begun
    // One ratio is left, so index 0 is the only valid gear while the car is shifting into gear 1.
    // The controller must pull the gear back before it looks up a ratio, or it would read past the
    // end.
    std::vector<float>{3.3f}.swap(car.gearRatios);
    runFor(0.05); // still inside the shift
    EXPECT_EQ(car.currentGear, 0);
    EXPECT_TRUE(std::isfinite(car.engineRPM));
}

TEST_F(CarDriving, TheControlTypeChoosesBetweenTheButtonsTheWheelTiltAndTheKeyboard) {
    input::InputState& keys = engine.system<input::InputState>();
    keys.PressKey(input::KeyCode::W);
    runFor(1.0);
    EXPECT_LT(car.speed, 1.0f) << "the keyboard is not read while the on-screen buttons drive";

    // With no on-screen control chosen the keyboard drives, and the key still held from above
    // takes effect without a new press.
    CarSettings::Instance().onScreenControlType = OnScreenControlType::None;
    runFor(2.0);
    EXPECT_GT(car.speed, 10.0f);
    EXPECT_EQ(car.inputs().throttle, 1.0f);
    keys.ReleaseKey(input::KeyCode::W);

    struct Case {
        OnScreenControlType type;
        float wheel;
        glm::vec3 tilt;
        float steer;
    };
    // Wheel and tilt are both off centre in every case, so reading the wrong source shows up. The
    // wheel's -0.5 passes through unchanged, a tilt of 0.25 comes out as 0.5, and the buttons,
    // none pressed, give 0.
    for (const Case c : {Case{OnScreenControlType::SteeringWheel, -0.5f, {0.5f, 0, 0}, -0.5f},
                         Case{OnScreenControlType::Tilt, -0.5f, {0.25f, 0, 0}, 0.5f},
                         Case{OnScreenControlType::TouchButtons, -0.5f, {0.5f, 0, 0}, 0.0f}}) {
        CarSettings::Instance().onScreenControlType = c.type;
        controls.steeringWheel = c.wheel;
        keys.SetAcceleration(c.tilt);
        step(3);
        EXPECT_FLOAT_EQ(car.inputs().steer, c.steer) << static_cast<int>(c.type);
    }
}

TEST_F(CarDriving, TheEngineSoundFollowsTheAudioMode) {
    struct Case {
        EngineAudioMode mode;
        bool engineOn;
        int playing;
    };
    // All cases run on one car, so each also checks the change from the one before, such as three
    // sources falling silent at Off.
    for (const Case c : {Case{EngineAudioMode::OneSource, true, 1}, Case{EngineAudioMode::FullSet, true, 3},
                         Case{EngineAudioMode::Off, true, 0}, Case{EngineAudioMode::FullSet, false, 0}}) {
        car.audioType = c.mode;
        c.engineOn ? car.StartEngine() : car.KillEngine();
        step();
        int playing = 0;
        for (const auto& source : car.engineSounds()) {
            playing += source->isPlaying() ? 1 : 0;
        }
        EXPECT_EQ(playing, c.playing) << static_cast<int>(c.mode) << " engine on " << c.engineOn;
    }
}

TEST_F(CarDriving, UpdateBehaviourTakesTheChosenPresetsGrip) {
    // Divides out the current preset's grip to get the wheel's own stiffness. A stiffness of 1.8
    // at a grip of 0.9, for example, gives a base of 2, which any other preset can then be applied
    // to.
    const float base = car.rearLeftWheel->sidewaysFriction.stiffness / car.behaviour().rearGrip;
    ASSERT_TRUE(CarSettings::Instance().SetBehaviourType(0));
    car.UpdateBehaviour();
    step(2);
    EXPECT_EQ(car.behaviour().name, "Drift");
    EXPECT_FLOAT_EQ(car.rearLeftWheel->sidewaysFriction.stiffness, base * car.behaviour().rearGrip);
    EXPECT_FLOAT_EQ(car.rigidbody()->angularDrag(), car.behaviour().angularDrag);

    hold(controls.handbrakeButton);
    step(2);
    // The hand brake multiplies on top of the preset's grip and does not replace it.
    EXPECT_FLOAT_EQ(car.rearLeftWheel->sidewaysFriction.stiffness,
                    base * car.behaviour().rearGrip * car.behaviour().handbrakeRearGrip);
}

TEST_F(CarDriving, AResetOfTheBodysCentreOfMassIsUndoneAtTheNextStep) {
    car.rigidbody()->ResetCenterOfMass(); // as the game's car reset does
    // Makes sure that the reset really moved the centre up; otherwise the equality below would
    // hold without the controller doing anything.
    EXPECT_GT(car.rigidbody()->centerOfMass().y, car.centerOfMass.y + 0.2f);
    step(2);
    EXPECT_EQ(car.rigidbody()->centerOfMass(), car.centerOfMass);
}

TEST(CarSettingsAsset, OffersAPresetForEveryIndexTheGameUsesAndRefusesOthers) {
    CarSettings::ResetForTests();
    tv::test::LogCapture log;
    CarSettings& settings = CarSettings::Instance();
    EXPECT_EQ(settings.behaviourType(), CarSettings::kDefaultBehaviourType);
    ASSERT_GE(settings.behaviourTypes.size(), 6u);
    for (int index = 0; index < 6; ++index) {
        EXPECT_TRUE(settings.SetBehaviourType(index));
        EXPECT_EQ(settings.currentBehaviour(), &settings.behaviourTypes[static_cast<std::size_t>(index)]);
    }
    // Index 6 is the first past the six presets. A refusal must leave the last good choice, 5 from
    // the loop above, in place.
    for (const int bad : {-1, 6, 99}) {
        EXPECT_FALSE(settings.SetBehaviourType(bad));
        EXPECT_EQ(settings.behaviourType(), 5);
    }
    EXPECT_EQ(log.count("there is no behaviour preset"), 3);

    settings.onScreenControlType = OnScreenControlType::Tilt;
    CarSettings::ResetForTests();
    // Asks for the instance again, so the check does not depend on the earlier reference outliving
    // the reset.
    EXPECT_EQ(CarSettings::Instance().onScreenControlType, OnScreenControlType::TouchButtons);
}

class CarBadSetUp : public tv::test::EngineFixture {
protected:
    void SetUp() override { CarSettings::ResetForTests(); }
    void TearDown() override { CarSettings::ResetForTests(); }
    // Captures from before any car is built, so messages logged during set-up are counted too.
    tv::test::LogCapture log;
};

TEST_F(CarBadSetUp, ACarWithoutABodyOrWithoutFourWheelsDrivesNothingAndSaysSoOnce) {
    core::GameObject& bare = make("Bare");
    CarController& noBody = bare.AddComponent<CarController>();
    // Feeds the throttle straight to the controller, as this car has no on-screen controls.
    // Without it a speed of 0 would prove little.
    noBody.externalInput = true;
    noBody.externalInputs.throttle = 1.0f;

    core::GameObject& three = make("Three wheels");
    // This car does have a body, so the wheel count is the one thing it lacks.
    three.AddComponent<physics::Rigidbody>();
    for (int i = 0; i < 3; ++i) {
        core::GameObject& wheel = make("Wheel");
        wheel.transform().SetParent(&three.transform(), false);
        wheel.AddComponent<physics::WheelCollider>();
    }
    // Added last, when the body and the wheels are already in place under the object.
    CarController& threeWheels = three.AddComponent<CarController>();
    runFor(1.0);

    for (const CarController* car : {&noBody, &threeWheels}) {
        EXPECT_FALSE(car->canDrive());
        EXPECT_EQ(car->speed, 0.0f);
        EXPECT_EQ(car->engineRPM, 0.0f);
    }
    // A count of exactly 1 after a second of frames means the message is not repeated each frame.
    EXPECT_EQ(log.count("no Rigidbody on the car"), 1);
    EXPECT_EQ(log.count("needs four WheelColliders"), 1);
}

TEST_F(CarBadSetUp, BadNumbersAndAMissingPresetAreRefusedAndTheCarKeepsWhatItHad) {
    test::CarWorld world{engine};
    CarController& car = *world.car;
    car.setFuelTank(0.5f);
    car.setFuelTank(std::numeric_limits<float>::quiet_NaN());
    // NaN is refused and the old level kept, while a number out of range is accepted and clamped:
    // 3 becomes 1.
    EXPECT_EQ(car.fuelTank(), 0.5f);
    car.setFuelTank(3.0f);
    EXPECT_EQ(car.fuelTank(), 1.0f);
    EXPECT_TRUE(log.containsError("fuel level that is not a number"));

    CarSettings::Instance().behaviourTypes.resize(2); // the chosen preset 5 is gone
    car.UpdateBehaviour();
    // The car holds on to the preset it took earlier, even though its entry has gone from the
    // list.
    EXPECT_EQ(car.behaviour().name, "Race");
    EXPECT_TRUE(log.containsError("behaviour preset 5 does not exist"));

    car.externalInput = true;
    car.externalInputs = {std::numeric_limits<float>::quiet_NaN(), 0.0f,
                          std::numeric_limits<float>::infinity(), 0.0f, false};
    runFor(1.0);
    // NaN and infinity both read as 0. Let through, they would spread to the body's position,
    // which is checked below.
    EXPECT_EQ(car.inputs().throttle, 0.0f);
    EXPECT_EQ(car.inputs().steer, 0.0f);
    EXPECT_TRUE(std::isfinite(car.transform().position().x));
    // Two bad inputs over many frames still give one message.
    EXPECT_EQ(log.count("an input that is not a number"), 1);
}

} // namespace
} // namespace tv::packages
