/*
 * Turns a driver's or autopilot's wishes into the state one car's physics step runs on. Waking
 * builds a physics wheel for each wheel model present; the frame step then eases on-screen
 * steering and polls manual gear keys, while the physics step reads input, picks gears, moves the
 * centre of mass and hands the car to VehicleSimulation. The steps share fields such as accel,
 * steer and currentGear, so their order matters: accel's sign means the pedal until shiftWeight
 * may turn it round for reverse. Race state and drift coins live in GameUI, which collisions and
 * delayed banking write to.
 */
#include "racingkit/vehicle/VehicleControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/contacts/Collision.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/lights/Light.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "racingkit/KitPrefs.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleSimulation.h"
#include "state/GameConstants.h"

#include <cmath>

namespace tv {
namespace {

using core::Mathf;

// Input: steering follows the on-screen buttons or the tilt, in the frame step by a rate per second times
// the player's sensitivity, in the physics step by a fixed step.
constexpr float kFrameTiltSteer = 3.0f;   // steer per unit of sideways acceleration
constexpr float kFrameTiltRate = 25.0f;   // steer per second
constexpr float kFrameButtonRate = 10.0f; // steer per second
constexpr float kStepTiltSteer = 2.0f;    // steer per unit of sideways acceleration
constexpr float kStepTiltStep = 0.4f;
constexpr float kStepButtonStep = 0.1f;

// Grip lost to a sudden loss of speed (kit speed within one step) or to another car.
constexpr float kSuddenSpeedLoss = 10.0f;
constexpr float kSlipLimitForLoss = 10.0f;
// A car that drops from 45 to 30 within one step gets a slip of 45 / 15 = 3.
constexpr float kLostSpeedPerSlip = 15.0f;
constexpr float kKnockSlipStep = 0.1f; // slip2 back toward 0, per step
constexpr float kMaxKnockSlip = 10.0f;
constexpr float kContactSlip = 5.0f;
constexpr float kKnockDamping = 0.5f; // of the body's roll, pitch and vertical speed on a knock

// The body: steering-wheel model, weight shift, rev demand and yaw.
constexpr float kSteeringWheelTurn = 120.0f; // degrees at full steer
constexpr float kStoppedSpeed = 1.0f;        // kit speed: reversing starts, brake lights come on
constexpr float kReversingSpeed = 2.0f;      // kit speed: reverse lights come on
constexpr float kWeightShiftDivisor = 5.0f;
// Both factors are negative, so the limit is positive: a reverse ratio of -10 allows 100.
constexpr float kReverseSpeedPerRatio = -10.0f; // kit speed per unit of the reverse ratio
constexpr float kSideShiftSpeed = 100.0f;       // kit speed at which full steer shifts the weight fully
constexpr float kMaxSideShift = 0.03f;          // m
constexpr float kRevDemandKept = 0.9f;          // of the last step's, per step
constexpr float kRevDemandPerThrottle = 550.0f; // rpm
constexpr float kYawTorque = 10000.0f;          // N m
constexpr float kLightOn = 8.0f;
constexpr float kLightStep = 0.5f;

// Gear changes.
constexpr float kSlowForGearChange = 5.0f; // kit speed
constexpr float kFastForUpShift = 10.0f;   // kit speed
constexpr float kShiftBurst = 1000.0f;     // boost emitters' particles per second
constexpr float kUpShiftSound = 1.5f;      // shiftTime
constexpr float kDownShiftSound = 2.0f;    // shiftTime
constexpr float kUpShiftPause = 1.0f;      // s before the next change
constexpr float kDownShiftPause = 0.1f;    // s

constexpr float kBankingDelay = 0.5f; // s

// Whether a widget's object is switched on, whatever its parent panel shows.
bool shown(const core::Ref<core::GameObject>& object) {
    return object && object->activeSelf();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Set-up

void VehicleControl::Awake() {
    AIVehicle = GetComponent<tv::AIVehicle>();
    // Gear 0 stands for both reverse and neutral, told apart by NeutralGear. An automatic has no
    // neutral, and ShiftDown relies on the flag being false to stop at gear 0 instead of counting
    // on to -1.
    if (carSetting.automaticGear) {
        NeutralGear = false;
    }
    myRigidbody = GetComponent<physics::Rigidbody>();
    setUpWheels();
    if (carSetting.carSteer) {
        // The resting pose is kept because each physics step sets the wheel's angle from it, so
        // turns don't add up.
        steerCurAngle = carSetting.carSteer->localEulerAngles();
    }
}

// Only the front pair gets a steering angle. A missing wheel model leaves an empty record in its
// place, so the wheel indices hold and the loop below passes over it.
void VehicleControl::setUpWheels() {
    const ConnectWheel& connect = carWheels.wheels;
    const float maxSteer = carSetting.maxSteerAngle;
    wheels[FrontRight] = SetWheelComponent(connect.frontRight.get(), maxSteer, connect.frontWheelDrive);
    wheels[FrontLeft] = SetWheelComponent(connect.frontLeft.get(), maxSteer, connect.frontWheelDrive);
    wheels[BackRight] = SetWheelComponent(connect.backRight.get(), 0.0f, connect.backWheelDrive);
    wheels[BackLeft] = SetWheelComponent(connect.backLeft.get(), 0.0f, connect.backWheelDrive);
    const WheelSetting& setting = carWheels.setting;
    for (WheelComponent& w : wheels) {
        physics::WheelCollider* c = w.collider.get();
        if (c == nullptr) {
            continue;
        }
        c->suspensionDistance = setting.Distance;
        c->suspensionSpring.spring = carSetting.springs;
        c->suspensionSpring.damper = carSetting.dampers;
        c->radius = setting.Radius;
        c->mass = setting.Weight;
        c->forwardFriction.extremumValue = setting.extremumValue;
        c->sidewaysFriction.extremumValue = setting.extremumValue;
        VehicleSimulation::SetForwardCurve(c->forwardFriction);
        c->forwardFriction.stiffness = carSetting.stiffness;
        c->sidewaysFriction.asymptoteValue = VehicleSimulation::kSidewaysAsymptoteGrip;
        c->sidewaysFriction.asymptoteSlip = VehicleSimulation::kSidewaysAsymptoteSlip;
        c->sidewaysFriction.stiffness = carSetting.stiffness;
    }
}

// Makes the collider on an object of its own under the car, not on the wheel model, so spinning or
// steering the model doesn't turn the physics wheel with it. A null model gives an empty record.
VehicleControl::WheelComponent VehicleControl::SetWheelComponent(core::Transform* wheel, float maxSteer,
                                                                 bool drive) {
    WheelComponent record;
    if (wheel == nullptr) {
        return record;
    }
    core::GameObject& holder = engine().CreateObject(wheel->gameObject().name + "WheelCollider");
    holder.layer = gameObject().layer;
    holder.transform().SetParent(&transform(), false);
    // The place comes from the model but the rotation from the car, so a model with a turned pivot
    // still gets a wheel lined up with the body.
    holder.transform().SetPositionAndRotation(wheel->position(), transform().rotation());
    // The wheel's suspension tops out at the model's own height, its highest place.
    const float top = wheel->localPosition().y;
    glm::vec3 local = holder.transform().localPosition();
    local.y = top;
    holder.transform().setLocalPosition(local);
    record.wheel = wheel;
    record.collider = &holder.AddComponent<physics::WheelCollider>();
    record.maxSteer = maxSteer;
    record.drive = drive;
    record.pos_y = top;
    // Read back after the height is set, so startPos and pos_y agree on the top of the suspension.
    record.startPos = holder.transform().localPosition();
    return record;
}

// ---------------------------------------------------------------------------------------------------------
// Race state

bool VehicleControl::raceStarted() const {
    // Without a race display the race counts as neither started nor finished, which leaves the car
    // in its waiting behaviour.
    const GameUI* ui = GameUI::manage.get();
    return ui && ui->gameStarted;
}

bool VehicleControl::raceFinished() const {
    const GameUI* ui = GameUI::manage.get();
    return ui && ui->gameFinished;
}

float VehicleControl::gearRatio() const {
    if (carSetting.gears.empty()) {
        return 0.0f;
    }
    // A gear outside the list takes the nearest end: with six ratios, gear 7 would read index 5.
    const int gear = Mathf::Clamp(currentGear, 0, topGear());
    return carSetting.gears[static_cast<std::size_t>(gear)];
}

// ---------------------------------------------------------------------------------------------------------
// Frame step

void VehicleControl::Update() {
    // Repeated each frame after the finish, so the player's car stays with the autopilot;
    // readInput stops handing it back at the same moment.
    if (raceFinished()) {
        vehicleMode = VehicleMode::AICar;
    }
    if (!carSetting.automaticGear) {
        handleManualShiftKeys();
    }
    const AIControl* hub = AIControl::manage.get();
    const GameUI* ui = GameUI::manage.get();
    if (vehicleMode != VehicleMode::Player || !raceStarted() || hub == nullptr ||
        hub->controlMode != ControlMode::Mobile || ui == nullptr) {
        return;
    }
    // With no saved sensitivity the rate is 0, and on-screen steering then moves only in the
    // physics step's fixed steps.
    const float sensitivity = prefs::PlayerPrefs::GetFloat(KitPrefs::kSensitivity, 0.0f);
    const float dt = core::Time::deltaTime();
    const bool buttons = shown(ui->panels.gamePlay.buttonsUI);
    if (!buttons && shown(ui->panels.gamePlay.accelUI)) {
        steer = Mathf::MoveTowards(steer, kFrameTiltSteer * input::Input::acceleration().x,
                                   dt * kFrameTiltRate * sensitivity);
    } else if (buttons) {
        // At a sensitivity of 0.5 and a 0.02 s frame, steer moves by at most 0.02 * 10 * 0.5 = 0.1
        // towards the button's value.
        steer = Mathf::MoveTowards(steer, steerAmount, dt * kFrameButtonRate * sensitivity);
    }
}

void VehicleControl::handleManualShiftKeys() {
    if (input::Input::GetKeyDown(input::KeyCode::PageUp)) {
        ShiftUp();
    }
    if (input::Input::GetKeyDown(input::KeyCode::PageDown)) {
        ShiftDown();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Physics step

void VehicleControl::FixedUpdate() {
    if (!myRigidbody) {
        return;
    }
    const float dt = core::Time::deltaTime();
    speed = glm::length(myRigidbody->velocity()) * kSpeedPerMetrePerSecond;
    // The test needs the previous step's speed, so lastSpeed is overwritten after it. lastSpeed
    // starts at -10, which keeps the first step from counting as a loss, and a slip already at 10
    // or more is left alone.
    if (speed < lastSpeed - kSuddenSpeedLoss && slip < kSlipLimitForLoss) {
        slip = lastSpeed / kLostSpeedPerSlip;
    }
    lastSpeed = speed;
    slip2 = Mathf::MoveTowards(slip2, 0.0f, kKnockSlipStep);
    // shiftWeight runs later in the step, so the centre used here is the one worked out a step
    // ago, or the configured one on the first step.
    myRigidbody->setCenterOfMass(carSetting.shiftCentre);

    readInput();
    // Runs after the input is read, so it holds for the autopilot and the wait before the start as
    // well as for the player.
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) {
        accel = 0.0f;
    }
    if (carSetting.carSteer) {
        carSetting.carSteer->setLocalEulerAngles(steerCurAngle -
                                                 glm::vec3(0.0f, 0.0f, kSteeringWheelTurn * steer));
    }
    // Gears must be chosen before shiftWeight. That call can flip accel in reverse, and a held
    // back pedal would then look like forward throttle and shift the car out of reverse at low
    // speed.
    if (carSetting.automaticGear) {
        shiftAutomatically();
    }
    shiftWeight();
    // Lights follow shiftWeight so that backing up under power, where accel has become positive,
    // doesn't light the brake lamps, while pressing forward against the roll does.
    updateLights();
    // A smoothed demand: from 0 at full throttle it goes to 550, then 1045, and levels off towards
    // 5500, where the tenth lost each step equals the 550 added.
    wantedRPM = kRevDemandKept * wantedRPM + kRevDemandPerThrottle * accel;
    // In gear 0 the torque is reversed, since a car going backwards swings the other way for the
    // same steering.
    const float yaw = currentGear == 0 ? -kYawTorque : kYawTorque;
    myRigidbody->AddTorque(transform().up() * (steer * yaw));
    VehicleSimulation::Step(*this, dt);
}

void VehicleControl::readInput() {
    GameUI* ui = GameUI::manage.get();
    if (vehicleMode == VehicleMode::Player) {
        readPlayerInput(ui);
        return;
    }
    // The boost is for the player alone; an autopilot car drops it each step.
    shift = false;
    if (!raceStarted()) {
        // Full throttle with no steering while waiting; brake keeps its last value.
        accel = 1.0f;
        steer = 0.0f;
        return;
    }
    if (const tv::AIVehicle* follower = AIVehicle.get()) {
        accel = follower->AIAccel;
        steer = follower->AISteer;
        brake = follower->AIBrake;
    }
    // The player's own car takes over from its autopilot once the race is on; the other cars keep
    // following their path.
    if (!raceFinished() && AIControl::CurrentVehicle == this) {
        // Takes effect from the next step's input; this step still runs on the autopilot values
        // just copied. Without the raceFinished test, this line and Update would keep switching
        // the mode back and forth after the finish.
        vehicleMode = VehicleMode::Player;
    }
}

void VehicleControl::readPlayerInput(GameUI* ui) {
    const AIControl* hub = AIControl::manage.get();
    const bool mobile = hub && hub->controlMode == ControlMode::Mobile;
    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    if (!raceStarted()) {
        // The throttle is read before the start too, but steering and boost are held off.
        // On-screen, only the forward pedal counts here.
        accel = mobile ? accelFwd : input::Input::GetAxis("Vertical");
        steer = 0.0f;
        shift = false;
        return;
    }
    if (!mobile) {
        accel = 0.0f;
        brake = false;
        shift = false;
        if (driven) {
            accel = input::Input::GetAxis("Vertical");
            steer = input::Input::GetAxis("Horizontal");
        }
        brake = input::Input::GetButton("Jump");
        shift = input::Input::GetKey(input::KeyCode::LeftShift) ||
                input::Input::GetKey(input::KeyCode::RightShift);
        // The same key press may be seen here and in Update. The pause set by the first change
        // turns the second away while it lasts.
        if (!carSetting.automaticGear) {
            handleManualShiftKeys();
        }
        return;
    }
    // The forward pedal wins when both are held: 0.6 forward with -1 back gives 0.6. Brake and
    // shift are not touched on this path.
    accel = accelFwd != 0.0f ? accelFwd : accelBack;
    if (ui && shown(ui->panels.gamePlay.buttonsUI)) {
        steer = Mathf::MoveTowards(steer, steerAmount, kStepButtonStep);
    } else if (ui && shown(ui->panels.gamePlay.accelUI)) {
        steer = Mathf::MoveTowards(steer, kStepTiltSteer * input::Input::acceleration().x, kStepTiltStep);
    }
}

void VehicleControl::shiftAutomatically() {
    // The first two cases swap between reverse and first gear, and only near standstill. The last
    // one needs gear 2 or higher, so low revs alone never drop the car into reverse. The gap
    // between the two rev limits keeps a steady car from shifting to and fro.
    if (currentGear == 1 && accel < 0.0f && speed < kSlowForGearChange) {
        ShiftDown();
    } else if (currentGear == 0 && accel > 0.0f && speed < kSlowForGearChange) {
        ShiftUp();
    } else if (motorRPM > carSetting.shiftUpRPM && accel > 0.0f && speed > kFastForUpShift && !brake) {
        ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

void VehicleControl::shiftWeight() {
    // Backward latches once the car has almost stopped in gear 0 and holds until a forward gear is
    // taken. Until it is set, a back pedal in gear 0 keeps its negative sign and so still brakes.
    if (speed < kStoppedSpeed) {
        Backward = true;
    }
    if (currentGear >= 1) {
        Backward = false;
        // Higher gears shift the weight less: full throttle moves it 0.2 in first gear and 0.05 in
        // fourth. The branch guarantees a divisor of at least 1.
        carSetting.shiftCentre.z = accel / static_cast<float>(currentGear) / kWeightShiftDivisor;
    } else if (Backward) {
        carSetting.shiftCentre.z = accel / kWeightShiftDivisor;
        // The back pedal brakes first, then drives the car backwards up to the reverse ratio's speed.
        if (speed < kReverseSpeedPerRatio * gearRatio()) {
            accel = -accel;
        }
    }
    // Clamped before the sign is turned: half steer at speed 4 gives 0.02 and so -0.02, and full
    // steer reaches the 0.03 limit already at speed 3.
    carSetting.shiftCentre.x = -Mathf::Clamp(steer * speed / kSideShiftSpeed, -kMaxSideShift, kMaxSideShift);
}

void VehicleControl::updateLights() {
    const bool braking = brake || accel < 0.0f || speed < kStoppedSpeed;
    const bool reversing = speed > kReversingSpeed && currentGear == 0;
    auto drive = [](const std::vector<core::Ref<render::Light>>& lights, bool on) {
        for (const core::Ref<render::Light>& light : lights) {
            if (render::Light* l = light.get()) {
                // Fades over 16 steps between 0 and 8. MoveTowards lands exactly on its target, so
                // the comparison with 0 below does switch the light off at the end.
                l->intensity = Mathf::MoveTowards(l->intensity, on ? kLightOn : 0.0f, kLightStep);
                l->setEnabled(l->intensity != 0.0f);
            }
        }
    };
    drive(carLights.brakeLights, braking);
    drive(carLights.reverseLights, reversing);
}

// ---------------------------------------------------------------------------------------------------------
// Gears

void VehicleControl::ShiftUp() {
    const float now = core::Time::timeSinceLevelLoad();
    // Both directions share shiftDelay, so a change up also holds back a change down for its full
    // second. An empty gear list makes topGear -1, and every change up from gear 0 is refused.
    if (now < shiftDelay || currentGear >= topGear()) {
        return;
    }
    if (carSounds.switchGear) {
        carSounds.switchGear->Play();
    }
    for (render::ParticleSystem* p : {carParticles.shiftParticle1.get(), carParticles.shiftParticle2.get()}) {
        if (p) {
            p->emission.rateOverTime = kShiftBurst;
        }
    }
    // A manual box climbs reverse, neutral, first: the first call only sets NeutralGear with the
    // gear still 0, the next one moves to gear 1.
    if (!carSetting.automaticGear && currentGear == 0) {
        if (NeutralGear) {
            currentGear = 1;
            NeutralGear = false;
        } else {
            NeutralGear = true;
        }
    } else {
        ++currentGear;
    }
    shiftTime = kUpShiftSound;
    shiftDelay = now + kUpShiftPause;
}

void VehicleControl::ShiftDown() {
    const float now = core::Time::timeSinceLevelLoad();
    // Gear 0 without neutral is reverse, the bottom of the box.
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) {
        return;
    }
    if (carSounds.switchGear) {
        carSounds.switchGear->Play();
    }
    if (carSetting.automaticGear) {
        --currentGear;
    } else if (currentGear == 0) {
        NeutralGear = false;
    } else if (currentGear == 1) {
        // The mirror of ShiftUp: first gear goes to neutral, and a further call clears the flag to
        // reach reverse. The short pause lets a driver step down through several gears quickly.
        currentGear = 0;
        NeutralGear = true;
    } else {
        --currentGear;
    }
    shiftTime = kDownShiftSound;
    shiftDelay = now + kDownShiftPause;
}

// ---------------------------------------------------------------------------------------------------------
// Drift banking and collisions

void VehicleControl::BankDriftSoon() {
    // One banking at a time: every calm wheel of every step would otherwise start its own.
    if (!bankingPending_) {
        // Raised before the coroutine starts and lowered by the coroutine after its wait or by
        // CancelBanking; if it stayed up, no later drift could be banked.
        bankingPending_ = true;
        StartCoroutine(driftAmountDelay());
    }
}

void VehicleControl::CancelBanking() {
    // This stops every coroutine running on this component, so another one added here would be cut
    // off too. A stopped banking never reaches its own reset, hence the flag is cleared by hand.
    StopAllCoroutines();
    bankingPending_ = false;
}

core::Routine VehicleControl::driftAmountDelay() {
    co_await core::WaitForSeconds{kBankingDelay};
    bankingPending_ = false;
    GameUI* ui = GameUI::manage.get();
    if (ui == nullptr) {
        co_return;
    }
    // The coins must be added before voidDrift zeroes them: 300 banked and 120 running give 420,
    // which then goes to Score.
    ui->totalDriftCoins += ui->totalEarnCoins;
    voidDrift();
    GameConstants::Score = ui->totalDriftCoins;
}

// The running drift is dropped: its coins, its amount and what the display shows of it.
void VehicleControl::voidDrift() {
    GameUI* ui = GameUI::manage.get();
    if (ui == nullptr) {
        return;
    }
    ui->totalEarnCoins = 0;
    ui->earnCoins = 0;
    ui->driftAmount = 0;
    ui->canDrift = false;
    const GameUI::Panels::GamePlay& play = ui->panels.gamePlay;
    if (play.driftWheel) {
        play.driftWheel->setFillAmount(0.0f);
        // The quaternion's scalar part comes first, so this is no rotation.
        play.driftWheel->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (play.driftText) {
        play.driftText->text.clear();
    }
    if (play.driftXText) {
        play.driftXText->gameObject().SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Collisions

void VehicleControl::OnCollisionEnter(const physics::Collision& collision) {
    // Comes before the test for another car, so hitting scenery costs the running drift as well.
    // Coins already banked stay. A waiting banking is not called off; it adds whatever has been
    // earned by then.
    voidDrift();
    core::Transform* other = collision.transform();
    VehicleControl* otherCar = other ? other->root().GetComponent<VehicleControl>() : nullptr;
    if (otherCar == nullptr || !myRigidbody) {
        return;
    }
    // The grip loss is written to the other car, capped at 10. FixedUpdate takes off 0.1 a step,
    // so a hit at 3 m/s wears off in about 30 steps and the hardest in about 100.
    otherCar->slip2 = std::min(glm::length(collision.relativeVelocity), kMaxKnockSlip);
    const glm::vec3 spin = myRigidbody->angularVelocity();
    // Spin about x and z is halved and turned back, which rights a car starting to tip, while spin
    // about y is only halved: (2, 1, -4) becomes (-1, 0.5, 2).
    myRigidbody->setAngularVelocity(
        {-kKnockDamping * spin.x, kKnockDamping * spin.y, -kKnockDamping * spin.z});
    const glm::vec3 v = myRigidbody->velocity();
    myRigidbody->setVelocity({v.x, kKnockDamping * v.y, v.z});
}

void VehicleControl::OnCollisionStay(const physics::Collision& collision) {
    core::Transform* other = collision.transform();
    if (VehicleControl* otherCar = other ? other->root().GetComponent<VehicleControl>() : nullptr) {
        // Replaces the value from the first hit, larger or smaller, and holds it at 5 while the
        // cars touch; after they part it fades over about 50 steps.
        otherCar->slip2 = kContactSlip;
    }
}

} // namespace tv
