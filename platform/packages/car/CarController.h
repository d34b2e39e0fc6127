#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/KeptComponent.h"
#include "platform/core/objects/Ref.h"
#include "platform/packages/car/CarBehaviourPreset.h"
#include "platform/packages/car/CarEngineSound.h"
#include "platform/packages/car/CarInputReader.h"
#include "platform/packages/car/CarInputs.h"
#include "platform/packages/car/EngineAudioMode.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace tv::physics {
class Rigidbody;
class WheelCollider;
} // namespace tv::physics

namespace tv::packages {

// The car package's drivable car: on the car's root object, which carries a physics::Rigidbody, with four
// physics::WheelColliders on child objects. Each physics step it reads one CarInputs record (from the
// on-screen controls or the keyboard, as the settings asset's control type says, or from externalInputs),
// runs the engine through an automatic gearbox, drives the rear wheels, steers the front ones, brakes, burns
// fuel, and writes its readouts (speed, gear, revs, drift angle). The brake pedal held at a standstill backs
// the car up; the throttle then brakes it, and drives it forward again once it stands.
//
// The car takes its handling from the settings asset's chosen behaviour preset when UpdateBehaviour is
// called (and once when it wakes up).
//
// Bad set-ups get a defined result and one error in the log: without a Rigidbody, or without four wheels,
// the car drives nothing and its readouts stay at zero; a preset index outside the asset's list keeps the
// tuning the car had.
class CarController : public core::Behaviour {
public:
    // --- Wheels. Left empty, Awake takes the first four WheelColliders among the children: the two with the
    // greater local z are the front, and of each pair the one with the smaller local x is the left.
    core::Ref<physics::WheelCollider> frontLeftWheel;
    core::Ref<physics::WheelCollider> frontRightWheel;
    core::Ref<physics::WheelCollider> rearLeftWheel;
    core::Ref<physics::WheelCollider> rearRightWheel;

    // --- Body. The car holds its body's centre of mass here (in the car's frame): a reset of the body's
    // centre, which puts it back in the middle of the colliders and high in the body, is undone at the next
    // physics step, so a reset car does not roll over in the next bend.
    glm::vec3 centerOfMass{0.0f, 0.35f, 0.05f};
    bool keepCenterOfMass = true;

    // --- Engine and gearbox (rear-wheel drive, automatic).
    float maxEngineTorque = 450.0f; // newton metres at the crank
    float minEngineRPM = 900.0f;
    float maxEngineRPM = 7200.0f;
    std::vector<float> gearRatios{3.3f,  2.2f, 1.6f,
                                  1.25f, 1.0f, 0.82f}; // an empty list drives on 1.0, with an error
    float reverseGearRatio = 3.2f;
    float finalDriveRatio = 3.4f;
    float shiftUpRPM = 6500.0f;
    float shiftDownRPM = 3000.0f;
    float shiftTime = 0.2f;          // seconds without drive while the gearbox changes gear
    float maxSpeed = 220.0f;         // km/h; no drive beyond it
    float maxReverseSpeed = 40.0f;   // km/h
    float brakeTorque = 3000.0f;     // newton metres per wheel at full brake
    float handbrakeTorque = 5000.0f; // newton metres per rear wheel at full hand brake
    float boostTorqueFactor = 1.7f;  // drive multiplier while boosting
    float boostExtraSpeed = 40.0f;   // km/h added to maxSpeed while boosting
    // Boosting also pushes the car along its heading, so the extra power tells where the tyres can't take
    // more torque (m/s^2).
    float boostAcceleration = 3.0f;
    float highSpeedSteerAtSpeed = 140.0f; // km/h at which steering is down to the preset's high-speed angle
    float dragCoefficient = 0.45f;        // air drag, newtons per (m/s)^2, so a coasting car slows down
    // Keeps each driven wheel's torque near what its tyre can put down, so full throttle turns into pace
    // rather than wheelspin.
    bool tractionControl = true;
    bool runEngineAtAwake = true;

    // --- Fuel. The tank holds 0..1; while the engine runs and useFuel is on it drains at fuelUsePerSecond
    // times (idleFuelShare + throttle), doubled while boosting. An empty tank gives no drive but leaves the
    // engine running, so filling the tank is all it takes to drive on.
    bool useFuel = true;
    float fuelUsePerSecond = 1.0f / 240.0f; // a full tank lasts about four minutes at full throttle
    float idleFuelShare = 0.1f;

    // --- Engine sound. Applied every frame to the sources the car makes for itself on a child
    // "Engine Sounds": one in OneSource mode, three in FullSet mode, none playing when Off.
    EngineAudioMode audioType = EngineAudioMode::OneSource;

    // --- Throttle cut. While set the engine gives no drive; it clears itself throttleCutSeconds after it
    // was set (game code sets it to stop a launch after a reset). Gear changes cut the drive on their own.
    bool throttleCut = false;
    float throttleCutSeconds = 0.3f;

    // --- Input. With externalInput on the car reads externalInputs (tests, autopilots) and nothing else.
    bool externalInput = false;
    CarInputs externalInputs;

    // --- Readouts, written every physics step (all zero while the set-up is incomplete). Game code may write
    // speed (a reset writes 0); the next step overwrites it.
    float speed = 0.0f;     // km/h, the length of the body's velocity: never negative, also in reverse
    int currentGear = 0;    // index into gearRatios from 0 (first gear); 0 also in reverse
    int direction = 1;      // 1 driving forward, -1 in reverse
    float engineRPM = 0.0f; // 0 while the engine is off
    // Degrees between the heading (the nose, or the tail in reverse) and the velocity on the ground, signed:
    // positive while the car moves to the right of where it points. 0 below 5 km/h.
    float driftAngle = 0.0f;

    void StartEngine();
    void KillEngine();
    bool engineRunning() const { return engineRunning_; }

    // The fuel tank, 0 empty .. 1 full. Values outside are clamped; a value that is not a number is refused
    // with an error and the tank keeps its level.
    float fuelTank() const { return fuelTank_; }
    void setFuelTank(float level);

    // Takes the settings asset's chosen preset. An index outside the asset's list keeps the current tuning,
    // with an error in the log.
    void UpdateBehaviour();
    const CarBehaviourPreset& behaviour() const { return behaviour_; }

    // Whether the last physics step drove with the boost's extra power.
    bool boosting() const { return boosting_; }
    // The record the last physics step drove with.
    const CarInputs& inputs() const { return inputs_; }
    // Whether the set-up is complete (a body and four wheels); a car that is not drives nothing.
    bool canDrive() const;
    physics::Rigidbody* rigidbody() const;
    // The wheels in the order front left, front right, rear left, rear right; null where missing.
    std::array<physics::WheelCollider*, 4> wheels() const;
    // The engine sources (idle, low, high); empty until the car wakes up.
    const std::vector<core::Ref<audio::AudioSource>>& engineSounds() const { return sound_.sources(); }

    void Awake() override;
    // A switched-off controller leaves its wheels free: no drive, no brakes, straight ahead.
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void findWheels();
    bool checkSetUp();
    void zeroReadouts();
    void tickThrottleCut(float dt);
    void chooseDirection(const CarInputs& in, float forwardSpeed);
    void steer(const CarInputs& in, float dt);
    void shiftGears(float groundWheelRPM, float dt);
    void drive(const CarInputs& in, float forwardSpeed, float dt);
    float engineTorqueAt(float rpm) const;
    float tractionLimit(const physics::WheelCollider& wheel) const;
    void applyGrip(const CarInputs& in);
    void assist(const CarInputs& in);
    void burnFuel(const CarInputs& in, float dt);
    void updateReadouts();
    float driveInput(const CarInputs& in) const;

    bool engineRunning_ = false;
    float fuelTank_ = 1.0f;
    CarBehaviourPreset behaviour_;
    CarInputs inputs_;
    float steerInput_ = 0.0f;
    float throttleCutLeft_ = 0.0f;
    bool throttleCutSeen_ = false;
    float shiftLeft_ = 0.0f;
    bool boosting_ = false;
    bool setUpReported_ = false;
    std::array<float, 4> baseForwardStiffness_{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 4> baseSidewaysStiffness_{1.0f, 1.0f, 1.0f, 1.0f};
    mutable core::KeptComponent<physics::Rigidbody> body_;
    CarInputReader inputReader_;
    CarEngineSound sound_;
};

} // namespace tv::packages
