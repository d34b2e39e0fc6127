/*
 * Drives one car, whether by the player or by its path follower. Awake builds a collider for each
 * wheel model. Each physics step then measures speed, reads the pedals and steering, picks a gear,
 * shifts the weight, sets the lights and hands the result to VehicleSimulation::Step. Update
 * handles what is tied to frames: shift keys, touch steering and the switch to the autopilot at
 * the finish. Race flags and drift coins are shared through GameUI, so a drift is banked or
 * dropped there rather than in the car.
 */
#include "racingkit/VehicleControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "racingkit/AIControl.h"
#include "racingkit/AIVehicle.h"
#include "racingkit/GameUI.h"
#include "racingkit/KitPrefs.h"
#include "racingkit/VehicleSimulation.h"
#include "state/GameConstants.h"

#include <cmath>

namespace tv {
namespace {

using core::Mathf;

constexpr float kSlowForGearChange = 5.0f;
constexpr float kFastForUpShift = 10.0f;
constexpr float kLightOn = 8.0f;
constexpr float kLightStep = 0.5f;
constexpr float kRevDemandPerThrottle = 550.0f;
constexpr float kYawTorque = 10000.0f;
constexpr float kBankingDelay = 0.5f;

// Whether a widget's object is switched on, whatever its parent panel shows.
bool shown(const core::Ref<core::GameObject>& object) {
    return object && object->activeSelf();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Set-up

void VehicleControl::Awake() {
    // The member has the same name as the type, so the type needs its namespace here.
    AIVehicle = GetComponent<tv::AIVehicle>();
    // ShiftDown relies on this: with neutral set in gear 0, an automatic gearbox would step down
    // to gear -1.
    if (carSetting.automaticGear) {
        NeutralGear = false;
    }
    myRigidbody = GetComponent<physics::Rigidbody>();
    setUpWheels();
    // Kept as the rest pose; FixedUpdate turns the steering wheel from it each step, so the angle
    // never accumulates.
    if (carSetting.carSteer) {
        steerCurAngle = carSetting.carSteer->localEulerAngles();
    }
}

void VehicleControl::setUpWheels() {
    const ConnectWheel& connect = carWheels.wheels;
    const float maxSteer = carSetting.maxSteerAngle;
    // Front wheels steer and back wheels get a steering limit of 0; whether a wheel drives is set
    // per axle.
    wheels[FrontRight] = SetWheelComponent(connect.frontRight.get(), maxSteer, connect.frontWheelDrive, 0.0f);
    wheels[FrontLeft] = SetWheelComponent(connect.frontLeft.get(), maxSteer, connect.frontWheelDrive, 0.0f);
    wheels[BackRight] = SetWheelComponent(connect.backRight.get(), 0.0f, connect.backWheelDrive, 0.0f);
    wheels[BackLeft] = SetWheelComponent(connect.backLeft.get(), 0.0f, connect.backWheelDrive, 0.0f);
    const WheelSetting& setting = carWheels.setting;
    for (WheelComponent& w : wheels) {
        physics::WheelCollider* c = w.collider.get();
        // A wheel without a model has no collider and is skipped.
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
        c->forwardFriction.asymptoteValue = 5000.0f;
        c->forwardFriction.extremumSlip = 2.0f;
        c->forwardFriction.asymptoteSlip = 20.0f;
        c->forwardFriction.stiffness = carSetting.stiffness;
        c->sidewaysFriction.asymptoteValue = 7500.0f;
        c->sidewaysFriction.asymptoteSlip = 2.0f;
        c->sidewaysFriction.stiffness = carSetting.stiffness;
    }
}

VehicleControl::WheelComponent VehicleControl::SetWheelComponent(core::Transform* wheel, float maxSteer,
                                                                 bool drive, float /*pos_y*/) {
    WheelComponent record;
    if (wheel == nullptr) {
        return record;
    }
    core::GameObject& holder = engine().CreateObject(wheel->gameObject().name + "WheelCollider");
    holder.layer = gameObject().layer;
    // The collider hangs on the car and not on the wheel model, so moving or spinning the model
    // leaves it in place.
    holder.transform().SetParent(&transform(), false);
    holder.transform().SetPositionAndRotation(wheel->position(), transform().rotation());
    // The wheel's suspension tops out at the model's own height, its highest place.
    const float top = wheel->localPosition().y;
    // Read back after the world placement, so x and z are already in the car's frame and only the
    // height is replaced.
    glm::vec3 local = holder.transform().localPosition();
    local.y = top;
    holder.transform().setLocalPosition(local);
    record.wheel = wheel;
    record.collider = &holder.AddComponent<physics::WheelCollider>();
    record.maxSteer = maxSteer;
    record.drive = drive;
    record.pos_y = top;
    record.startPos = holder.transform().localPosition();
    return record;
}

// ---------------------------------------------------------------------------------------------------------
// Race state

bool VehicleControl::raceStarted() const {
    const GameUI* ui = GameUI::manage.get();
    // Without a display the race counts as not started, and below as not finished.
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
    // Clamped so that a gear outside the list can't index past it.
    const int gear = Mathf::Clamp(currentGear, 0, topGear());
    return carSetting.gears[static_cast<std::size_t>(gear)];
}

// ---------------------------------------------------------------------------------------------------------
// Frame step

void VehicleControl::Update() {
    // Repeated every frame after the finish; readInput hands the car back to the player only while
    // the race is not finished, so the two don't fight.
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
    // An unset sensitivity reads as 0, which makes the steps below zero; steering then moves only
    // through readPlayerInput in the physics step.
    const float sensitivity = prefs::PlayerPrefs::GetFloat(KitPrefs::kSensitivity, 0.0f);
    const float dt = core::Time::deltaTime();
    const bool buttons = shown(ui->panels.gamePlay.buttonsUI);
    // The buttons win when both widgets are switched on.
    if (!buttons && shown(ui->panels.gamePlay.accelUI)) {
        steer = Mathf::MoveTowards(steer, 3.0f * input::Input::acceleration().x, dt * 25.0f * sensitivity);
    } else if (buttons) {
        steer = Mathf::MoveTowards(steer, steerAmount, dt * 10.0f * sensitivity);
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
    // A loss of more than 10 within one step means a sudden stop, and the car is made to slide:
    // falling from 90 to 70 sets slip to 90 / 15 = 6. It needs the previous step's speed, so
    // lastSpeed is updated only afterwards.
    if (speed < lastSpeed - 10.0f && slip < 10.0f) {
        slip = lastSpeed / 15.0f;
    }
    lastSpeed = speed;
    // Fades by 0.1 a step, so the 10 a hard hit can set takes 100 steps to die out.
    slip2 = Mathf::MoveTowards(slip2, 0.0f, 0.1f);
    myRigidbody->setCenterOfMass(carSetting.shiftCentre);

    readInput();
    // With no driven axle the pedals have no effect, for the autopilot as well.
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) {
        accel = 0.0f;
    }
    if (carSetting.carSteer) {
        carSetting.carSteer->setLocalEulerAngles(steerCurAngle - glm::vec3(0.0f, 0.0f, 120.0f * steer));
    }
    if (carSetting.automaticGear) {
        // Has to run before shiftWeight, which may flip accel in reverse. The gear choice needs
        // the pedal's own sign: a flipped, positive accel at low speed would shift straight back
        // up to first.
        shiftAutomatically();
    }
    shiftWeight();
    // Comes after shiftWeight, so the back pedal no longer counts as braking once it drives the
    // car backwards.
    updateLights();
    // Approaches 5500 times accel: at full throttle from 0 it goes 550, 1045, 1490.5 and on
    // towards 5500, and it decays by a tenth a step when the pedal is released.
    wantedRPM = 0.9f * wantedRPM + kRevDemandPerThrottle * accel;
    // Gear 0 turns the torque round, since a car going backwards with the same steering yaws the
    // other way.
    const float yaw = currentGear == 0 ? -kYawTorque : kYawTorque;
    myRigidbody->AddTorque(transform().up() * (steer * yaw));
    // Last, so the simulation works with this step's input, gear and throttle.
    VehicleSimulation::Step(*this, dt);
}

void VehicleControl::readInput() {
    GameUI* ui = GameUI::manage.get();
    if (vehicleMode == VehicleMode::Player) {
        readPlayerInput(ui);
        return;
    }
    shift = false;
    // Before the start a car that isn't in player mode holds full throttle with its wheels
    // straight.
    if (!raceStarted()) {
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
        vehicleMode = VehicleMode::Player;
    }
}

void VehicleControl::readPlayerInput(GameUI* ui) {
    const AIControl* hub = AIControl::manage.get();
    const bool mobile = hub && hub->controlMode == ControlMode::Mobile;
    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    if (!raceStarted()) {
        // The throttle is read even before the start, so the player can rev, but steering is held
        // at 0.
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
        if (!carSetting.automaticGear) {
            handleManualShiftKeys();
        }
        return;
    }
    // The forward pedal wins when both are pressed. Brake and shift aren't read here, because
    // MobileControl writes them into the car directly.
    accel = accelFwd != 0.0f ? accelFwd : accelBack;
    if (ui && shown(ui->panels.gamePlay.buttonsUI)) {
        // At most 0.1 a step, so going from straight to full lock takes 10 steps; this adds to the
        // per-frame steering in Update.
        steer = Mathf::MoveTowards(steer, steerAmount, 0.1f);
    } else if (ui && shown(ui->panels.gamePlay.accelUI)) {
        steer = Mathf::MoveTowards(steer, 2.0f * input::Input::acceleration().x, 0.4f);
    }
}

void VehicleControl::shiftAutomatically() {
    // Gear 0 is reverse and 1 is first. The first two cases change direction and need the car to
    // be almost standing; the other two follow the revs. At most one case runs per step. The speed
    // limit on shifting up keeps a car revving on the spot in its gear, and the last case starts
    // at gear 2, so low revs alone can't select reverse.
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
    if (speed < 1.0f) {
        // Remembers that the car has come to a near stop. In gear 0 the back pedal keeps braking
        // until then, even though the automatic gearbox may already have chosen reverse at a speed
        // just under 5.
        Backward = true;
    }
    if (currentGear >= 1) {
        Backward = false;
        // Throttle moves the centre of mass along z, less in higher gears: full throttle gives 0.2
        // in first and 0.05 in fourth. FixedUpdate applies the centre before this runs, so the
        // change counts from the next step.
        carSetting.shiftCentre.z = accel / static_cast<float>(currentGear) / 5.0f;
    } else if (Backward) {
        carSetting.shiftCentre.z = accel / 5.0f;
        // The back pedal brakes first, then drives the car backwards up to the reverse ratio's speed.
        if (speed < -10.0f * gearRatio()) {
            accel = -accel;
        }
    }
    // The sideways shift is tiny and soon at its limit: full steering at speed 2 gives 0.02, and
    // from speed 3 on it stays at 0.03.
    carSetting.shiftCentre.x = -Mathf::Clamp(steer * speed / 100.0f, -0.03f, 0.03f);
}

void VehicleControl::updateLights() {
    // A car standing still shows its brake lights even with no pedal pressed.
    const bool braking = brake || accel < 0.0f || speed < 1.0f;
    const bool reversing = speed > 2.0f && currentGear == 0;
    auto drive = [](const std::vector<core::Ref<render::Light>>& lights, bool on) {
        for (const core::Ref<render::Light>& light : lights) {
            if (render::Light* l = light.get()) {
                // Fades over 16 steps between 0 and 8, and the light is switched off only once it
                // has reached 0.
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
    // One delay guards both directions, so a held key or a condition that stays true can't run
    // through several gears at once.
    if (now < shiftDelay || currentGear >= topGear()) {
        return;
    }
    if (carSounds.switchGear) {
        carSounds.switchGear->Play();
    }
    for (render::ParticleSystem* p : {carParticles.shiftParticle1.get(), carParticles.shiftParticle2.get()}) {
        if (p) {
            p->emission.rateOverTime = 1000.0f;
        }
    }
    // With manual gears, gear 0 stands for both reverse and neutral, told apart by NeutralGear.
    // Shifting up from reverse goes to neutral first and to first gear on the next call.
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
    shiftTime = 1.5f;
    // No shift in either direction for a second, which gives the revs time to settle; a downshift
    // blocks for only 0.1 s, so several can follow quickly.
    shiftDelay = now + 1.0f;
}

void VehicleControl::ShiftDown() {
    const float now = core::Time::timeSinceLevelLoad();
    // Reverse is the lowest place, so there is nothing below it to shift to.
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) {
        return;
    }
    if (carSounds.switchGear) {
        carSounds.switchGear->Play();
    }
    // An automatic gearbox has no neutral and goes from first straight to reverse; a manual one
    // passes through neutral, as first, neutral, reverse.
    if (carSetting.automaticGear) {
        --currentGear;
    } else if (currentGear == 0) {
        NeutralGear = false;
    } else if (currentGear == 1) {
        currentGear = 0;
        NeutralGear = true;
    } else {
        --currentGear;
    }
    shiftTime = 2.0f;
    shiftDelay = now + 0.1f;
}

// ---------------------------------------------------------------------------------------------------------
// Drift banking and collisions

void VehicleControl::BankDriftSoon() {
    // One banking at a time: every calm wheel of every step would otherwise start its own.
    if (!bankingPending_) {
        bankingPending_ = true;
        StartCoroutine(driftAmountDelay());
    }
}

void VehicleControl::CancelBanking() {
    // Stops every coroutine of this component, so one added later for another purpose would end
    // here too. The flag is cleared by hand because the stopped routine never reaches its own
    // reset, and BankDriftSoon would then refuse to start another.
    StopAllCoroutines();
    bankingPending_ = false;
}

core::Routine VehicleControl::driftAmountDelay() {
    co_await core::WaitForSeconds{kBankingDelay};
    // Cleared before the display check, so a missing display can't block later bankings.
    bankingPending_ = false;
    GameUI* ui = GameUI::manage.get();
    if (ui == nullptr) {
        co_return;
    }
    // Added before voidDrift sets the running coins to 0: with 300 banked and 120 running, the
    // total and the score become 420.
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
    // Stays false until code outside this function allows drifting again.
    ui->canDrift = false;
    const GameUI::Panels::GamePlay& play = ui->panels.gamePlay;
    if (play.driftWheel) {
        play.driftWheel->setFillAmount(0.0f);
        // The identity rotation; glm's constructor takes w first.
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
    // Coins already banked stay. A banking that is still waiting runs on, but adds only what was
    // earned after the hit.
    voidDrift();
    core::Transform* other = collision.transform();
    // Looked up from the root, because the collider that was touched may sit on a child of the
    // car.
    VehicleControl* otherCar = other ? other->root().GetComponent<VehicleControl>() : nullptr;
    if (otherCar == nullptr || !myRigidbody) {
        return;
    }
    // The impact speed becomes the other car's slide, capped at 10.
    otherCar->slip2 = std::min(glm::length(collision.relativeVelocity), 10.0f);
    const glm::vec3 spin = myRigidbody->angularVelocity();
    // Halves the spin and turns it back about x and z, which works against tipping over, while the
    // turn about y keeps its direction: (2, 1, -4) becomes (-1, 0.5, 2).
    myRigidbody->setAngularVelocity({-0.5f * spin.x, 0.5f * spin.y, -0.5f * spin.z});
    const glm::vec3 v = myRigidbody->velocity();
    // Only the vertical speed is halved, so a hit throws the car up less without slowing it along
    // the road.
    myRigidbody->setVelocity({v.x, 0.5f * v.y, v.z});
}

void VehicleControl::OnCollisionStay(const physics::Collision& collision) {
    core::Transform* other = collision.transform();
    if (VehicleControl* otherCar = other ? other->root().GetComponent<VehicleControl>() : nullptr) {
        // Set again for as long as the cars touch, replacing the value from the first hit; after
        // they part it fades to 0 in 50 steps.
        otherCar->slip2 = 5.0f;
    }
}

} // namespace tv
