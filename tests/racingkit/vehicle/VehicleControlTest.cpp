/*
 * Puts a built car through short runs of fixed physics steps and checks what its control code does
 * with gears, revs, torque, weight, sound, drift score, collisions and skid marks. The base
 * fixture joins a hub, a game UI and one car; the tests write inputs or speeds straight into the
 * car, step the engine and read the results back. A second fixture feeds wheel slip to the ground
 * code by hand, then lets engine steps bank the points. The score is static state, so the
 * constants are reset both before and after a test.
 */
#include "KitCarFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/time/Routine.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/physics/contacts/Collision.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/physics/wheels/WheelHit.h"
#include "platform/render/lights/Light.h"
#include "platform/render/particles/ParticleSystem.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/Skidmarks.h"
#include "racingkit/vehicle/VehicleGround.h"
#include "racingkit/vehicle/VehicleSimulation.h"
#include "racingkit/vehicle/WheelSkidmarks.h"
#include "state/GameConstants.h"

#include <cmath>

namespace tv {
namespace {

constexpr float kStep = 0.02f; // one frame of exactly one physics step

// A kit car on flat ground in a race that has started, driven through the on-screen buttons.
class KitCar : public test::KitCarFixture {
protected:
    AIControl* hub = nullptr;
    GameUI* ui = nullptr;
    VehicleControl* c = nullptr;

    void SetUp() override {
        GameConstants::ResetForTests();
        ground();
        {
            core::Engine::BuildScope scope(engine);
            hub = &make("AIControl").AddComponent<AIControl>();
            ui = &make("GameUI").AddComponent<GameUI>();
            ui->panels.gamePlay.buttonsUI = &make("ButtonsUI");
        }
        c = &car();
        // The callback reads c at the moment it is called, so c has to be assigned before the
        // first step can reach it.
        hub->gpm = [this] { return &c->gameObject(); };
        step(1, kStep);
        ui->gameStarted = true;
        // The countdown is not under test: hold it finished.
        ui->panels.gameStart.startTimeUI = nullptr;
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    physics::Rigidbody& body() { return *c->myRigidbody; }
    // Takes a speed in the car's own units, divides it down to metres per second and points it
    // along world +Z. The whole velocity is replaced, so any sideways or vertical motion is lost
    // too.
    void setSpeed(float speed) {
        body().setVelocity({0.0f, 0.0f, speed / VehicleControl::kSpeedPerMetrePerSecond});
    }
    physics::WheelCollider& wheel(int index) { return *c->wheels[static_cast<std::size_t>(index)].collider; }
    // Automatic shifting goes off first, otherwise the next step could change the gear again.
    // Neutral is cleared as well, because gear 0 stands for both reverse and neutral and the flag
    // tells them apart.
    void holdGear(int gear) {
        c->carSetting.automaticGear = false;
        c->NeutralGear = false;
        c->currentGear = gear;
    }
    void physicsStep() { step(1, kStep); }
};

TEST_F(KitCar, BuildsFourNamedWheelsTunedFromTheCarSettings) {
    const char* names[] = {"FrontRightWheelCollider", "FrontLeftWheelCollider", "BackRightWheelCollider",
                           "BackLeftWheelCollider"};
    for (int i = 0; i < 4; ++i) {
        physics::WheelCollider& w = wheel(i);
        EXPECT_EQ(w.gameObject().name, names[i]);
        EXPECT_EQ(w.transform().parent(), &c->transform());
        EXPECT_FLOAT_EQ(w.radius, 0.4f);
        EXPECT_FLOAT_EQ(w.mass, 1000.0f);
        EXPECT_FLOAT_EQ(w.suspensionDistance, 0.2f);
        EXPECT_FLOAT_EQ(w.suspensionSpring.spring, 25000.0f);
        EXPECT_FLOAT_EQ(w.forwardFriction.asymptoteValue, 5000.0f);
        EXPECT_FLOAT_EQ(w.sidewaysFriction.asymptoteValue, 7500.0f);
        // Indexes follow the order of the names, front pair first, so i < 2 picks the two wheels
        // that may steer.
        EXPECT_FLOAT_EQ(c->wheels[static_cast<std::size_t>(i)].maxSteer, i < 2 ? 25.0f : 0.0f);
    }
    EXPECT_FALSE(c->NeutralGear);
}

TEST_F(KitCar, ThrottleAndSteeringShiftTheWeight) {
    struct Case {
        int gear;
        float accel;
        float steer;
        float speed;
        glm::vec2 shift; // x, z of the weight-shift point
    };
    // Throttle moves the point along z, half as far in second gear as in first. Steering moves it
    // along x against the steering sign: 0.02 at speed 2, 0.03 at speed 10 and still 0.03 at speed
    // 40, so the shift stops growing with speed.
    for (const Case k :
         {Case{1, 1, 0, 0, {0, 0.2f}}, Case{2, 1, 0, 0, {0, 0.1f}}, Case{1, 0, 1, 2, {-0.02f, 0}},
          Case{1, 0, 1, 10, {-0.03f, 0}}, Case{1, 0, -1, 40, {0.03f, 0}}}) {
        holdGear(k.gear);
        c->accelFwd = k.accel;
        c->steer = c->steerAmount = k.steer;
        setSpeed(k.speed);
        physicsStep();
        EXPECT_NEAR(c->carSetting.shiftCentre.x, k.shift.x, 1e-3f)
            << "gear " << k.gear << " speed " << k.speed;
        EXPECT_NEAR(c->carSetting.shiftCentre.z, k.shift.y, 1e-3f)
            << "gear " << k.gear << " speed " << k.speed;
    }
}

TEST_F(KitCar, AutomaticGearsClimbOneAtATimeAndTheRevsStayUnderTheCap) {
    c->accelFwd = 1.0f;
    int gear = c->currentGear;
    // Starts far in the past so that the first shift passes the one-second spacing check whenever
    // it comes.
    float lastShift = -10.0f;
    float maxRpm = 0.0f;
    // Eight seconds of full throttle at 50 steps a second.
    for (int i = 0; i < 8 * 50; ++i) {
        physicsStep();
        maxRpm = std::max(maxRpm, c->motorRPM);
        if (c->currentGear != gear) {
            const float now = static_cast<float>(engine.frameTime().time);
            EXPECT_EQ(c->currentGear, gear + 1);
            // The small allowance absorbs rounding in the float time, as a shift may land exactly
            // one second after the last.
            EXPECT_GE(now - lastShift, 1.0f - 1e-3f);
            lastShift = now;
            gear = c->currentGear;
        }
    }
    EXPECT_GE(gear, 3);
    EXPECT_LE(maxRpm, 5500.0f);
    EXPECT_GT(c->speed, 60.0f);
}

TEST_F(KitCar, BrakingSlowlyInFirstSelectsReverseAndTheBackPedalThenDrivesBackwards) {
    auto& reverse = make("ReverseLight").AddComponent<render::Light>();
    reverse.intensity = 0.0f;
    c->carLights.reverseLights = {&reverse};
    c->currentGear = 1;
    setSpeed(3.0f);
    // The back pedal is a negative input. At speed 3 in first gear, one step is enough to select
    // gear 0; the same held pedal then has to push the car backwards for three seconds.
    c->accelBack = -1.0f;
    physicsStep();
    EXPECT_EQ(c->currentGear, 0);
    step(3 * 50, kStep);
    EXPECT_EQ(c->currentGear, 0);
    // Projecting the velocity on the car's forward axis gives a signed speed, so a negative value
    // proves reverse travel even if the car has turned a little.
    EXPECT_LT(glm::dot(body().velocity(), c->transform().forward()), -2.0f);
    EXPECT_FLOAT_EQ(reverse.intensity, 8.0f);
    EXPECT_TRUE(reverse.enabled());
}

TEST_F(KitCar, ManualGearsGoThroughNeutralAndWaitAfterAnUpShift) {
    c->carSetting.automaticGear = false;
    c->currentGear = 0;
    c->NeutralGear = false; // reverse
    // One step with the key down and one with it up make a complete press, so the next call counts
    // as a new one.
    auto press = [&](input::KeyCode key) {
        input::Input::state().PressKey(key);
        physicsStep();
        input::Input::state().ReleaseKey(key);
        physicsStep();
    };
    press(input::KeyCode::PageUp);
    EXPECT_TRUE(c->NeutralGear);
    EXPECT_EQ(c->currentGear, 0);
    press(input::KeyCode::PageUp); // too soon after the last change
    EXPECT_EQ(c->currentGear, 0);
    // Fifty steps are one second, long enough for the wait after an up-shift to run out.
    step(50, kStep);
    press(input::KeyCode::PageUp);
    EXPECT_EQ(c->currentGear, 1);
    EXPECT_FALSE(c->NeutralGear);
    step(50, kStep);
    press(input::KeyCode::PageDown);
    EXPECT_EQ(c->currentGear, 0);
    EXPECT_TRUE(c->NeutralGear);
    // A down-shift needs no such long wait: these five steps, a tenth of a second, are enough
    // before the next one is accepted.
    step(5, kStep);
    press(input::KeyCode::PageDown);
    EXPECT_EQ(c->currentGear, 0);
    EXPECT_FALSE(c->NeutralGear);
}

TEST_F(KitCar, EngineRevsFollowTheWheelsThroughTheGearAndTheTableGivesTheTorque) {
    c->carSetting.gears = {-10.0f, 10.0f};
    c->currentGear = 1;
    c->curTorque = 100.0f;
    struct Case {
        float revs;
        float rpm;
        float torque;
    };
    // 0.05 of the geared revs each step: 11000 wheel revs give exactly 5500; 12000 give 6000, which drops
    // to 5200 (band 20); 5500 is band 22, held to the table's last band.
    for (const Case k : {Case{5000, 2500, 100 * 10 * 0.8f}, Case{11000, 5500, 100 * 10 * 0.05f},
                         Case{12000, 5200, 100 * 10 * 0.1f}}) {
        // The revs carry over from one call to the next, so each case starts from zero. With a
        // ratio of 10, 5000 wheel revs become 50000 geared revs, and 0.05 of that is 2500.
        c->motorRPM = 0.0f;
        const float torque = VehicleSimulation::Engine(*c, k.revs);
        EXPECT_FLOAT_EQ(c->motorRPM, k.rpm) << k.revs;
        EXPECT_FLOAT_EQ(torque, k.torque) << k.revs;
    }
}

TEST_F(KitCar, AStandingCarHoldsItsWheelsAndSettlesItsGrip) {
    for (int i = 0; i < 50; ++i) {
        // The velocity is cleared before each step, so nothing the physics adds can build up into
        // rolling while the slip settles.
        body().setVelocity(glm::vec3(0.0f));
        physicsStep();
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(wheel(i).brakeTorque, 1000.0f);
        EXPECT_FLOAT_EQ(wheel(i).motorTorque, 0.0f);
    }
    EXPECT_LT(c->slip, 0.02f);
    // The grip never divides by a vanishing slip.
    EXPECT_TRUE(std::isfinite(wheel(0).forwardFriction.stiffness));
    // The slip sum is used as a divisor with a lower limit, which bounds the stiffness even when
    // the wheel hardly slips.
    EXPECT_LE(wheel(0).forwardFriction.stiffness, 2.0f / VehicleSimulation::kMinimumSlipSum);
}

TEST_F(KitCar, TheBoostSpendsItsReserveFourTimesAStepForExtraTorque) {
    holdGear(3);
    setSpeed(60.0f);
    c->accelFwd = 1.0f;
    c->shift = true;
    // Both flags are set by hand, so the boost is already active when the single step runs.
    c->shifmotor = true;
    physicsStep();
    EXPECT_NEAR(c->powerShift, 99.2f, 1e-4f);
    EXPECT_FLOAT_EQ(c->curTorque, 150.0f);
    // Released, it refills and the base torque returns.
    c->shift = false;
    // One released step gives back 0.4, from 99.2 to 99.6, half of what a boosted step costs.
    physicsStep();
    EXPECT_NEAR(c->powerShift, 99.6f, 1e-4f);
    EXPECT_FLOAT_EQ(c->curTorque, 120.0f);
}

TEST_F(KitCar, SteeringNarrowsWithSpeedAndNoTorqueOrBrakeBeyondTheSpeedLimit) {
    holdGear(5);
    c->steer = c->steerAmount = 1.0f;
    c->accelFwd = 1.0f;
    setSpeed(100.0f);
    physicsStep();
    // At speed 100 a full lock of 25 degrees is cut to a quarter, 6.25. The back wheels stay
    // straight because their limit is 0.
    EXPECT_NEAR(wheel(VehicleControl::FrontRight).steerAngle, 25.0f / 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(wheel(VehicleControl::BackRight).steerAngle, 0.0f);

    // Above the limit the car coasts: the throttle is still held, yet neither drive nor brake
    // torque reaches a wheel.
    setSpeed(230.0f);
    physicsStep();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(wheel(i).motorTorque, 0.0f);
        EXPECT_FLOAT_EQ(wheel(i).brakeTorque, 0.0f);
    }
}

TEST_F(KitCar, AWheelInTheAirDropsItsModelAndPushesTheCarDown) {
    body().setPosition({0.0f, 50.0f, 0.0f});
    physicsStep();
    // Taken after one step at the new height, so the difference below covers a single step spent
    // wholly in the air.
    const float before = body().velocity().y;
    physicsStep();
    const VehicleControl::WheelComponent& w = c->wheels[VehicleControl::FrontLeft];
    // The model hangs lower than its start position by the full suspension distance of 0.2.
    EXPECT_NEAR(w.wheel->localPosition().y, w.startPos.y - 0.2f, 1e-5f);
    // Gravity alone takes 0.196 m/s a step; four wheels in the air add 40000 N on 1200 kg.
    EXPECT_LT(body().velocity().y - before, -0.196f - 0.6f);
}

TEST_F(KitCar, EngineSoundPitchStaysANumberWhenShiftUpEqualsIdle) {
    // The span between idle and shift-up becomes zero, and dividing by it would turn the pitch
    // into infinity or NaN.
    c->carSetting.shiftUpRPM = c->carSetting.idleRPM;
    c->accelFwd = 1.0f;
    step(10, kStep);
    EXPECT_TRUE(std::isfinite(c->Pitch));
    EXPECT_GE(c->Pitch, 1.0f);
}

TEST_F(KitCar, OnlyThePlayersCarTakesOverFromItsAutopilotAtTheStart) {
    ui->gameStarted = false;
    // Both cars start on autopilot, and the hub's callback names c alone as the player's car. That
    // is what must separate them when the race starts.
    VehicleControl& rival = car({10, 0, 0}, "Rival");
    rival.vehicleMode = VehicleMode::AICar;
    c->vehicleMode = VehicleMode::AICar;
    physicsStep();
    EXPECT_FLOAT_EQ(c->accel, 1.0f);
    EXPECT_FLOAT_EQ(c->steer, 0.0f);
    ui->gameStarted = true;
    physicsStep();
    EXPECT_EQ(c->vehicleMode, VehicleMode::Player);
    EXPECT_EQ(rival.vehicleMode, VehicleMode::AICar);
    // Finishing hands the player's car back to the autopilot.
    ui->gameFinished = true;
    physicsStep();
    EXPECT_EQ(c->vehicleMode, VehicleMode::AICar);
}

// --- Drifts

class KitCarDrift : public KitCar {
protected:
    void SetUp() override {
        KitCar::SetUp();
        // The prefab is assembled in code and set before any slide, because the sliding wheel
        // makes its particle from it.
        c->carParticles.brakeParticlePerfab = core::Prefab(
            "Skid", [](core::GameObject& object) { object.AddComponent<render::ParticleSystem>(); });
    }
    // Calls the ground code directly for the two back wheels, with no engine step in between. The
    // speed written here therefore stays at 50 for the whole loop, and the points pile up without
    // being banked.
    void slideRearWheels(int steps) {
        c->speed = 50.0f;
        physics::WheelHit sliding;
        sliding.sidewaysSlip = 0.5f;
        for (int i = 0; i < steps; ++i) {
            VehicleGround::Step(*c, VehicleControl::BackRight, sliding, kStep);
            VehicleGround::Step(*c, VehicleControl::BackLeft, sliding, kStep);
        }
    }
};

TEST_F(KitCarDrift, TwoSlidingRearWheelsAddFivePointsEachAStep) {
    slideRearWheels(50);
    // 50 steps times 2 wheels times 5 points.
    EXPECT_EQ(ui->driftAmount, 500);
    EXPECT_TRUE(ui->canDrift);
    EXPECT_FLOAT_EQ(c->timerDrift, VehicleGround::kDriftTimer);
    core::GameObject* particle = c->Particle[VehicleControl::BackRight].get();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->name, "WheelParticle");
    EXPECT_EQ(particle->transform().parent(), &c->transform());
    EXPECT_TRUE(particle->GetComponent<render::ParticleSystem>()->emission.enabled);
    EXPECT_NE(particle->GetComponent<audio::AudioSource>(), nullptr);
}

TEST_F(KitCarDrift, ACalmCarBanksTheDriftOnceWithOneBankingAtATime) {
    slideRearWheels(100); // 1000: band 2
    std::size_t most = 0;
    for (int i = 0; i < 3 * 50; ++i) {
        physicsStep();
        // Banking runs as a routine over several frames, so the highest count seen shows whether a
        // calm step ever started a second one beside the first.
        most = std::max(most, engine.routines().size());
    }
    // The 1000 points are multiplied by their band, 2, and a repeated banking would show up as a
    // larger total.
    EXPECT_EQ(ui->totalDriftCoins, 2000);
    EXPECT_EQ(GameConstants::Score, 2000);
    EXPECT_EQ(ui->driftAmount, 0);
    EXPECT_LE(most, 1u);
}

TEST_F(KitCarDrift, ACollisionVoidsTheRunningDrift) {
    slideRearWheels(50);
    physicsStep();
    // Confirms that the calm step has already moved the drift into the pending earnings, so the
    // collision has something to void.
    ASSERT_EQ(ui->totalEarnCoins, 500);
    c->OnCollisionEnter(physics::Collision{});
    EXPECT_EQ(ui->driftAmount, 0);
    EXPECT_EQ(ui->totalEarnCoins, 0);
    EXPECT_FALSE(ui->canDrift);
    // Waits as long as the banking test does, to show that a payout already under way does not
    // arrive late.
    step(3 * 50, kStep);
    EXPECT_EQ(ui->totalDriftCoins, 0);
}

TEST_F(KitCar, HittingAnotherCarCostsItGripAndDampsThisOne) {
    VehicleControl& other = car({10, 0, 0}, "Other");
    physics::Collision hit;
    hit.collider = other.GetComponent<physics::Collider>();
    hit.relativeVelocity = {0, 0, 20};
    body().setVelocity({0, 4, 10});
    body().setAngularVelocity({1, 2, 1});
    c->OnCollisionEnter(hit);
    // A relative speed of 20 costs the other car 10 on first contact, and 5 while the contact
    // lasts.
    EXPECT_FLOAT_EQ(other.slip2, 10.0f);
    EXPECT_EQ(body().velocity(), glm::vec3(0, 2, 10));
    // Pitch and roll spin are halved and reversed while yaw is just halved, as is the vertical
    // speed above. Halves of these numbers are exact in binary, so plain equality works.
    EXPECT_EQ(body().angularVelocity(), glm::vec3(-0.5f, 1, -0.5f));
    c->OnCollisionStay(hit);
    EXPECT_FLOAT_EQ(other.slip2, 5.0f);
}

TEST_F(KitCar, SlidingWheelsLeaveSkidMarks) {
    core::GameObject& holder = make("Skidmarks");
    holder.AddComponent<render::MeshFilter>();
    auto& marks = holder.AddComponent<Skidmarks>();
    // The markers are attached to the wheels while the car runs, so a step has to pass before one
    // can be looked up.
    physicsStep();
    ASSERT_NE(wheel(0).GetComponent<WheelSkidmarks>(), nullptr);
    // Sideways at 10 m/s: every tyre slides across the road.
    body().setVelocity({10.0f, 0.0f, 0.0f});
    step(10, kStep);
    // Eight marks are two rounds of four wheels, the least that can join into strips and give the
    // mesh triangles.
    EXPECT_GE(marks.numMarks, 8);
    EXPECT_FALSE(holder.GetComponent<render::MeshFilter>()->mesh()->triangles().empty());
}

} // namespace
} // namespace tv
