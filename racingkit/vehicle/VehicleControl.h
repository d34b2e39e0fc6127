#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Prefab.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/time/Routine.h"
#include "racingkit/vehicle/VehicleMode.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tv::audio {
class AudioSource;
}
namespace tv::physics {
class Rigidbody;
class WheelCollider;
} // namespace tv::physics
namespace tv::render {
class Light;
class Material;
class ParticleSystem;
} // namespace tv::render

namespace tv {

class AIVehicle;
class GameUI;

// The kit's car controller. It builds four physics wheels from the car's wheel models, reads the driver's
// input (keys, on-screen buttons, tilt or the path follower's autopilot), shifts gears, feeds the race
// display's drift and penalty state, and runs the car's physics step.
//
// One physics step, in this order:
//   1. speed, and grip lost to a sudden loss of speed or a knock from another car;
//   2. the centre of mass at the weight-shift point;
//   3. input, by who drives and whether the race has started;
//   4. the steering-wheel model;
//   5. automatic gears;
//   6. reversing and the weight shift;
//   7. brake and reverse lights;
//   8. the rev demand and the yaw torque;
//   9. the wheels, the engine and its sounds (VehicleSimulation), with the surface, penalty and drift step
//      for each wheel on the ground.
class VehicleControl : public core::Behaviour {
public:
    struct ConnectWheel {
        bool frontWheelDrive = true;
        core::Ref<core::Transform> frontRight;
        core::Ref<core::Transform> frontLeft;
        bool backWheelDrive = true;
        core::Ref<core::Transform> backRight;
        core::Ref<core::Transform> backLeft;
    };
    struct WheelSetting {
        float Radius = 0.4f;    // m
        float Weight = 1000.0f; // kg
        float Distance = 0.2f;  // m, suspension travel
        // The tyres' grip at the peak of both friction curves, in newtons at the wheel's share of the car's
        // weight; the controller sets every other point of the curves itself.
        float extremumValue = 3000.0f;
    };
    struct CarWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };
    struct CarLights {
        std::vector<core::Ref<render::Light>> brakeLights;
        std::vector<core::Ref<render::Light>> reverseLights;
    };
    struct CarSounds {
        core::Ref<audio::AudioSource> IdleEngine;
        core::Ref<audio::AudioSource> LowEngine;
        core::Ref<audio::AudioSource> HighEngine;
        core::Ref<audio::AudioSource> nitro;
        core::Ref<audio::AudioSource> switchGear;
        std::string brakeAudioMixer; // the mixer group of the wheel sounds
    };
    struct CarParticles {
        std::shared_ptr<render::Material> brakeParticleMaterial;
        // The per-wheel skid particle object, copied onto each wheel on its first ground contact. Without
        // it there is no surface, penalty or drift handling.
        core::Prefab brakeParticlePerfab;
        core::Ref<render::ParticleSystem> shiftParticle1;
        core::Ref<render::ParticleSystem> shiftParticle2;
    };
    // One kind of ground, found by its collider's tag.
    struct HitGround {
        std::string tag = "street";
        bool grounded = false; // driving here is a penalty
        audio::AudioClip brakeSound;
        audio::AudioClip groundSound;
        core::Color brakeColor;
    };
    struct CarSetting {
        core::Ref<core::Transform> carSteer; // the steering-wheel model, if any
        std::vector<HitGround> hitGround;
        float springs = 25000.0f;                 // N/m
        float dampers = 1500.0f;                  // N s/m
        float carPower = 120.0f;                  // N m, motor torque before gearing
        float shiftPower = 150.0f;                // N m, the same while boosting
        float brakePower = 8000.0f;               // N m
        glm::vec3 shiftCentre{0.0f, -0.8f, 0.0f}; // m, centre of mass in the car's frame
        float maxSteerAngle = 25.0f;              // degrees
        float shiftDownRPM = 1500.0f;             // rpm
        float shiftUpRPM = 2500.0f;               // rpm
        float idleRPM = 500.0f;                   // rpm
        float stiffness = 2.0f;                   // tyre friction stiffness, a factor
        bool automaticGear = true;
        std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f}; // ratios; index 0 is reverse
        float LimitBackwardSpeed = 60.0f;                               // kit speed
        float LimitForwardSpeed = 220.0f;                               // kit speed
    };
    using CameraPoints = std::vector<core::Ref<core::Transform>>;
    struct CameraView {
        std::shared_ptr<CameraPoints> cameraSwitchView = std::make_shared<CameraPoints>();
        float distance = 8.0f; // m
        float height = 2.5f;   // m
        float angle = 8.0f;    // degrees
    };
    // One physics wheel and the model it turns.
    struct WheelComponent {
        core::Ref<core::Transform> wheel;
        core::Ref<physics::WheelCollider> collider;
        glm::vec3 startPos{0.0f}; // m, in the car's frame
        float rotation = 0.0f;    // degrees, spin
        float rotation2 = 0.0f;   // degrees, steer shown
        float maxSteer = 0.0f;    // degrees
        bool drive = false;
        float pos_y = 0.0f; // m, the model's highest local height: the top of its suspension
    };

    // Wheels in the order the simulation walks them.
    enum WheelIndex { FrontRight = 0, FrontLeft = 1, BackRight = 2, BackLeft = 3 };

    VehicleMode vehicleMode = VehicleMode::Player;
    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    CameraView cameraView;
    core::Ref<tv::AIVehicle> AIVehicle;

    float accel = 0.0f; // -1..1, throttle; below 0 brakes or reverses
    float steer = 0.0f; // -1..1
    bool brake = false;
    bool shifmotor = false;
    float curTorque = 100.0f;  // N m
    float powerShift = 100.0f; // 0..100, the boost reserve
    bool shift = false;
    float speed = 0.0f;       // kit speed
    float lastSpeed = -10.0f; // kit speed
    // Torque factors, one per band of efficiencyTableStep revs.
    std::array<float, 22> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                          1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                          0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    float efficiencyTableStep = 250.0f; // rpm
    float Pitch = 0.0f;                 // engine sound pitch, a factor
    float PitchDelay = 0.0f;            // the same, a step ago
    float shiftTime = 0.0f;             // gear-change sound left, in tens of steps
    float shiftDelay = 0.0f;            // s since the level loaded
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0.0f; // rpm
    bool Backward = false;
    float accelFwd = 0.0f;    // 0..1, on-screen pedal
    float accelBack = 0.0f;   // -1..0, on-screen pedal
    float steerAmount = 0.0f; // -1..1, on-screen steering
    float wantedRPM = 0.0f;   // rpm
    float w_rotate = 0.0f;    // degrees, wheel spin kept while braking
    float slip = 0.0f;        // grip divisor
    float slip2 = 0.0f;       // grip divisor after a knock from another car
    float slipRate = 1.0f;    // motor torque divisor
    std::array<core::Ref<core::GameObject>, 4> Particle;
    // The skid particles and the wheel sound of each wheel's particle object, found once when it is made.
    std::array<core::Ref<render::ParticleSystem>, 4> particleSystems;
    std::array<core::Ref<audio::AudioSource>, 4> particleSounds;
    glm::vec3 steerCurAngle{0.0f}; // degrees
    core::Ref<physics::Rigidbody> myRigidbody;
    std::array<WheelComponent, 4> wheels;
    float timerDrift = 10.0f; // s

    // The kit's speed unit, the fields' "kit speed": the body's speed in m/s times this.
    static constexpr float kSpeedPerMetrePerSecond = 2.7f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionStay(const physics::Collision& collision) override;

    void ShiftUp();
    void ShiftDown();
    WheelComponent SetWheelComponent(core::Transform* wheel, float maxSteer, bool drive);
    // Banks the running drift's coins half a second after the car has stopped sliding.
    core::Routine driftAmountDelay();

    int topGear() const { return static_cast<int>(carSetting.gears.size()) - 1; }
    // The ratio of the current gear; 0 when the gear list is empty.
    float gearRatio() const;
    bool raceStarted() const;
    bool raceFinished() const;
    // A calm car banks its running drift half a second from now, unless a banking is already waiting.
    void BankDriftSoon();
    // A sliding car keeps its drift running: a waiting banking is called off.
    void CancelBanking();

private:
    void setUpWheels();
    void readInput();
    void readPlayerInput(GameUI* ui);
    void shiftAutomatically();
    void shiftWeight();
    void updateLights();
    void handleManualShiftKeys();
    void voidDrift();

    bool bankingPending_ = false;
};

} // namespace tv
