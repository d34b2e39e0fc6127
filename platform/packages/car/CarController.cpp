/*
 * Drives a four-wheeled car in physics steps and feeds its engine sound once per frame. Each step
 * reads the inputs, refreshes speed and drift angle, picks a direction, then sets steering,
 * torques, brakes and grip on the wheel colliders, and ends with the slide assist and the fuel.
 * The stages pass results on through members such as direction, driftAngle and boosting_ and
 * through the torque left on the wheels, so their order matters. Tuning comes from a preset copied
 * by UpdateBehaviour; the wheels and their built stiffness come from findWheels.
 */
#include "platform/packages/car/CarController.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/wheels/TireModel.h"
#include "platform/physics/wheels/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace tv::packages {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kRadiansPerSecondToRPM = 60.0f / (2.0f * std::numbers::pi_v<float>);
// Positions in the array wheels() returns; the base stiffness arrays are indexed the same way.
constexpr std::size_t kFrontLeft = 0;
constexpr std::size_t kFrontRight = 1;
constexpr std::size_t kRearLeft = 2;
constexpr std::size_t kRearRight = 3;
// Below this the heading and the velocity are too noisy to give a drift angle.
constexpr float kDriftAngleMinimumSpeed = 5.0f; // km/h
// The gearbox goes into reverse (or back into first) only below this speed along the car, m/s.
constexpr float kDirectionChangeSpeed = 0.5f;
// In m/s along the car: rolling slower than this against the chosen direction doesn't count as
// moving against it.
constexpr float kAgainstMotionSpeed = 0.05f;
// Engine braking and rolling resistance per wheel while the engine does not drive, newton metres.
constexpr float kCoastBrakeTorque = 40.0f;
// Each front wheel gets this share of the pedal's brake torque and each rear wheel the rest.
constexpr float kFrontBrakeShare = 0.6f;
// The torque curve peaks at this share of the rev range and falls off quadratically around it.
constexpr float kPeakTorqueShare = 0.6f;
constexpr float kTorqueFalloff = 1.5f;
constexpr float kMinimumTorqueShape = 0.3f;
// The slide assist helps beyond this drift angle, with up to this acceleration along the velocity.
constexpr float kSlideAssistAngle = 8.0f;
constexpr float kSlideAssistAcceleration = 4.0f; // m/s^2
constexpr float kBoostFuelFactor = 2.0f;
constexpr float kDragMinimumSpeed = 0.5f; // m/s
// Traction control gives a driven wheel a little less torque than its tyre can put down at its peak, so the
// wheel settles below the peak slip instead of spinning up past it.
constexpr float kTractionMargin = 0.95f;
constexpr float kGravity = 9.81f;

float Approach(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

std::string Quoted(const core::GameObject& object) {
    return "'" + object.name + "'";
}

} // namespace

// --- Set-up

void CarController::Awake() {
    // Goes first because it also records the built stiffness that applyGrip scales in each physics
    // step.
    findWheels();
    sound_.Make(engine(), transform());
    UpdateBehaviour();
    if (runEngineAtAwake) {
        StartEngine();
    }
}

// The wheels would otherwise keep the last torques and steering angle that FixedUpdate wrote. The
// brakes are released too, so a disabled car is free to roll.
void CarController::OnDisable() {
    for (physics::WheelCollider* wheel : wheels()) {
        if (wheel != nullptr) {
            wheel->motorTorque = 0.0f;
            wheel->brakeTorque = 0.0f;
            wheel->steerAngle = 0.0f;
        }
    }
    boosting_ = false;
    // A switched-off car slides no more: a drift angle left standing would keep a drift scoring on foot.
    driftAngle = 0.0f;
}

void CarController::findWheels() {
    // One missing reference is enough to look up and replace all four; with fewer than four
    // colliders on the children the references stay as they are.
    if (!frontLeftWheel || !frontRightWheel || !rearLeftWheel || !rearRightWheel) {
        std::vector<physics::WheelCollider*> found =
            gameObject().GetComponentsInChildren<physics::WheelCollider>(true);
        if (found.size() >= 4) {
            // Cut before sorting, so with more than four colliders the first four found are used,
            // not the outermost ones.
            found.resize(4);
            const core::Transform& root = transform();
            // Positions are compared in the car's own frame, so the result doesn't depend on where
            // the car stands or faces. Larger z is further forward and smaller x further left.
            auto local = [&root](const physics::WheelCollider* wheel) {
                return root.InverseTransformPoint(wheel->transform().position());
            };
            std::stable_sort(found.begin(), found.end(),
                             [&local](const auto* a, const auto* b) { return local(a).z > local(b).z; });
            auto leftFirst = [&local](physics::WheelCollider*& a, physics::WheelCollider*& b) {
                if (local(b).x < local(a).x) {
                    std::swap(a, b);
                }
            };
            leftFirst(found[0], found[1]);
            leftFirst(found[2], found[3]);
            frontLeftWheel = found[0];
            frontRightWheel = found[1];
            rearLeftWheel = found[2];
            rearRightWheel = found[3];
        }
    }
    // Keeps the stiffness found on the wheels as a fixed base. Scaling the live value instead
    // would multiply the grip factors in again at every step.
    const auto all = wheels();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != nullptr) {
            baseForwardStiffness_[i] = all[i]->forwardFriction.stiffness;
            baseSidewaysStiffness_[i] = all[i]->sidewaysFriction.stiffness;
        }
    }
}

// Entries are null for wheels that are not set, so callers check them unless checkSetUp() has
// passed.
std::array<physics::WheelCollider*, 4> CarController::wheels() const {
    return {frontLeftWheel.get(), frontRightWheel.get(), rearLeftWheel.get(), rearRightWheel.get()};
}

physics::Rigidbody* CarController::rigidbody() const {
    return body_.Of(&gameObject());
}

bool CarController::canDrive() const {
    const auto all = wheels();
    return rigidbody() != nullptr &&
           std::none_of(all.begin(), all.end(), [](auto* w) { return w == nullptr; });
}

// Gate for the physics step: once it returns true, the stages after it use the body and all four
// wheels without null checks. The flag limits the error to one message per failure instead of one
// per step, and clears when the car is found complete again.
bool CarController::checkSetUp() {
    if (canDrive()) {
        setUpReported_ = false;
        return true;
    }
    if (rigidbody() != nullptr) {
        findWheels(); // wheels added after the car woke up
        if (canDrive()) {
            return true;
        }
    }
    if (!setUpReported_) {
        setUpReported_ = true;
        core::Debug::LogError("CarController on " + Quoted(gameObject()) +
                              (rigidbody() == nullptr
                                   ? ": no Rigidbody on the car"
                                   : ": the car needs four WheelColliders on its children") +
                              "; it drives nothing");
    }
    return false;
}

// Puts the readouts in the state of a car at rest facing forward, so that nothing goes on showing
// the values of the last working step.
void CarController::zeroReadouts() {
    speed = 0.0f;
    currentGear = 0;
    direction = 1;
    engineRPM = 0.0f;
    driftAngle = 0.0f;
    boosting_ = false;
}

// --- Engine, fuel and behaviour

void CarController::StartEngine() {
    engineRunning_ = true;
}

void CarController::KillEngine() {
    engineRunning_ = false;
    engineRPM = 0.0f;
    boosting_ = false;
}

void CarController::setFuelTank(float level) {
    // NaN needs its own test because std::clamp would let it through: its comparisons with NaN are
    // all false. Infinities are simply clamped to 0 or 1.
    if (std::isnan(level)) {
        core::Debug::LogError("CarController on " + Quoted(gameObject()) +
                              ": a fuel level that is not a number was refused");
        return;
    }
    fuelTank_ = std::clamp(level, 0.0f, 1.0f);
}

void CarController::UpdateBehaviour() {
    const CarSettings& settings = CarSettings::Instance();
    const CarBehaviourPreset* preset = settings.currentBehaviour();
    if (preset == nullptr) {
        core::Debug::LogError("CarController on " + Quoted(gameObject()) + ": behaviour preset " +
                              std::to_string(settings.behaviourType()) + " does not exist; keeping '" +
                              behaviour_.name + "'");
        return;
    }
    // A copy, so a later change to the preset reaches the car only with the next call. Grip and
    // steering are read from it at every step; angular drag is the one value that has to be handed
    // to the body here.
    behaviour_ = *preset;
    if (physics::Rigidbody* body = rigidbody()) {
        body->setAngularDrag(behaviour_.angularDrag);
    }
}

// --- The physics step

void CarController::FixedUpdate() {
    if (!checkSetUp()) {
        zeroReadouts();
        return;
    }
    physics::Rigidbody& body = *rigidbody();
    if (keepCenterOfMass && body.centerOfMass() != centerOfMass) {
        body.setCenterOfMass(centerOfMass);
    }
    const float dt = core::Time::deltaTime();
    // Read once and kept, so all stages of the step see the same input and Update can use the
    // throttle between steps.
    inputs_ = inputReader_.Read(gameObject(), externalInput ? &externalInputs : nullptr);
    // Before drive(), so a cut that runs out in this step no longer holds back the torque.
    tickThrottleCut(dt);
    // Steering and torque below use the speed and drift angle of this step. The drift angle still
    // uses the direction chosen in the step before.
    updateReadouts();
    const glm::vec3 velocity = rigidbody()->velocity();
    // Not at a crawl: a force on a resting body would keep it from going to sleep.
    if (dragCoefficient > 0.0f && std::isfinite(dragCoefficient) &&
        glm::length(velocity) > kDragMinimumSpeed) {
        // Grows with the square of the speed: a coefficient of 0.5 gives a force of 50 at 10 m/s
        // and 200 at 20 m/s.
        rigidbody()->AddForce(-velocity * glm::length(velocity) * dragCoefficient);
    }
    const float forwardSpeed = glm::dot(rigidbody()->velocity(), transform().forward());
    // Direction comes first since it decides which pedal drives. drive() has to precede assist(),
    // which reads the motor torque, and burnFuel(), which reads boosting_.
    chooseDirection(inputs_, forwardSpeed);
    steer(inputs_, dt);
    drive(inputs_, forwardSpeed, dt);
    applyGrip(inputs_);
    assist(inputs_);
    burnFuel(inputs_, dt);
}

// Turns the throttleCut flag into a timed cut. The first step that sees the flag loads the timer,
// so setting it again during a cut doesn't prolong it. With 0.05 s and steps of 0.02 s the timer
// reads 0.03, 0.01, then -0.01: two steps are cut and the third drives again.
void CarController::tickThrottleCut(float dt) {
    if (!throttleCut) {
        throttleCutSeen_ = false;
        return;
    }
    if (!throttleCutSeen_) {
        throttleCutSeen_ = true;
        throttleCutLeft_ = throttleCutSeconds;
    }
    throttleCutLeft_ -= dt;
    if (throttleCutLeft_ <= 0.0f) {
        throttleCut = false;
        throttleCutSeen_ = false;
    }
}

void CarController::updateReadouts() {
    const glm::vec3 velocity = rigidbody()->velocity();
    speed = glm::length(velocity) * kMetresPerSecondToKmh;
    glm::vec3 heading = transform().forward();
    heading.y = 0.0f;
    glm::vec3 ground = velocity;
    ground.y = 0.0f;
    // Besides low speed this catches a car pointing straight up or down, whose level heading has
    // no length and can't be normalized.
    if (speed < kDriftAngleMinimumSpeed || glm::length(heading) < 1e-4f || glm::length(ground) < 1e-4f) {
        driftAngle = 0.0f;
        return;
    }
    // In reverse the heading is flipped, so backing up in a straight line reads as 0 degrees and
    // not 180.
    heading = glm::normalize(heading) * static_cast<float>(direction);
    // Positive when the car moves to the right of its heading: heading (0,0,1) with velocity
    // (1,0,1) gives 1 across and 1 along, so 45 degrees.
    const float across = glm::cross(heading, ground).y;
    driftAngle = glm::degrees(std::atan2(across, glm::dot(heading, ground)));
}

// The pedals swap roles in reverse: the brake drives the car backwards and the throttle slows it.
float CarController::driveInput(const CarInputs& in) const {
    return direction > 0 ? in.throttle : in.brake;
}

void CarController::chooseDirection(const CarInputs& in, float forwardSpeed) {
    // Holding the brake at speed first slows the car and selects reverse only once it is below the
    // threshold. With the throttle pressed as well the car stays in forward.
    if (direction > 0 && in.brake > 0.1f && in.throttle < 0.1f && forwardSpeed < kDirectionChangeSpeed) {
        direction = -1;
        currentGear = 0;
    } else if (direction < 0 && in.throttle > 0.1f && forwardSpeed > -kDirectionChangeSpeed) {
        direction = 1;
        currentGear = 0;
    }
}

void CarController::steer(const CarInputs& in, float dt) {
    // The input moves at a constant rate: steerSpeed 4 takes it from centre to full lock in a
    // quarter of a second.
    steerInput_ = Approach(steerInput_, in.steer, behaviour_.steerSpeed * dt);
    const float highSpeedShare =
        highSpeedSteerAtSpeed > 0.0f ? std::clamp(speed / highSpeedSteerAtSpeed, 0.0f, 1.0f) : 1.0f;
    // Blends between the two limits by speed: with 36 and 10 degrees, half of
    // highSpeedSteerAtSpeed allows 23.
    const float limit = behaviour_.maxSteerAngle +
                        (behaviour_.highSpeedSteerAngle - behaviour_.maxSteerAngle) * highSpeedShare;
    float angle = steerInput_ * limit;
    if (direction > 0) {
        // Added after the speed limit, so catching a slide may use more lock than the driver has:
        // 10 degrees of steering plus 0.5 of a 30 degree drift gives 25. The clamp below holds the
        // sum within maxSteerAngle.
        angle += behaviour_.counterSteer * driftAngle;
    }
    angle = std::clamp(angle, -behaviour_.maxSteerAngle, behaviour_.maxSteerAngle);
    frontLeftWheel->steerAngle = angle;
    frontRightWheel->steerAngle = angle;
}

// Chooses gears by ground speed, not by the driven wheels, so wheelspin can't trigger an upshift.
// It moves one gear at a time and then waits out shiftTime, during which drive() gives no torque.
// currentGear must be a valid index on entry, which drive() ensures.
void CarController::shiftGears(float groundWheelRPM, float dt) {
    if (shiftLeft_ > 0.0f) {
        shiftLeft_ -= dt;
        return;
    }
    const int last = static_cast<int>(gearRatios.size()) - 1;
    const float rpmInGear =
        groundWheelRPM * gearRatios[static_cast<std::size_t>(currentGear)] * finalDriveRatio;
    if (rpmInGear > shiftUpRPM && currentGear < last) {
        ++currentGear;
        shiftLeft_ = shiftTime;
    } else if (rpmInGear < shiftDownRPM && currentGear > 0) {
        --currentGear;
        shiftLeft_ = shiftTime;
    }
}

float CarController::engineTorqueAt(float rpm) const {
    const float range = std::max(maxEngineRPM - minEngineRPM, 1.0f);
    const float offPeak = (rpm - (minEngineRPM + kPeakTorqueShare * range)) / range;
    return maxEngineTorque * std::max(kMinimumTorqueShape, 1.0f - kTorqueFalloff * offPeak * offPeak);
}

void CarController::drive(const CarInputs& in, float forwardSpeed, float dt) {
    // The lower bound keeps the division below finite for wheels without a radius. At 10 m/s a
    // radius of 0.35 m gives about 273 RPM.
    const float radius = std::max(0.5f * (rearLeftWheel->radius + rearRightWheel->radius), 0.05f);
    const float groundWheelRPM = std::abs(forwardSpeed) / radius * kRadiansPerSecondToRPM;
    if (gearRatios.empty()) {
        core::Debug::LogError("CarController on " + Quoted(gameObject()) +
                              ": no gear ratios; driving on 1.0");
        gearRatios.push_back(1.0f);
    }
    // Game code may shorten the list or write the gear at any time, also while a shift is under way.
    currentGear = std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1);
    if (direction > 0) {
        shiftGears(groundWheelRPM, dt);
    } else {
        currentGear = 0;
        // shiftGears() doesn't run in reverse, so a shift begun in forward has to run out here or
        // its torque cut would never end.
        shiftLeft_ = std::max(shiftLeft_ - dt, 0.0f);
    }
    const float ratio =
        (direction > 0 ? gearRatios[static_cast<std::size_t>(currentGear)] : reverseGearRatio) *
        finalDriveRatio;
    const float drivenWheelRPM = 0.5f * (std::abs(rearLeftWheel->rpm()) + std::abs(rearRightWheel->rpm()));
    // The faster of the two counts: spinning wheels raise the revs, while wheels locked by the
    // hand brake don't pull them below what the road speed gives.
    const float wheelRPM = std::max(drivenWheelRPM, groundWheelRPM);
    engineRPM = engineRunning_ ? std::clamp(wheelRPM * ratio, minEngineRPM, maxEngineRPM) : 0.0f;

    const float pedal = driveInput(in);
    // An empty tank stops the drive but not the engine, which goes on idling.
    const bool engineCanDrive = engineRunning_ && fuelTank_ > 0.0f && !throttleCut && shiftLeft_ <= 0.0f;
    boosting_ = engineCanDrive && in.boost;
    const float topSpeed = direction > 0 ? maxSpeed + (boosting_ ? boostExtraSpeed : 0.0f) : maxReverseSpeed;
    const bool revLimited = wheelRPM * ratio >= maxEngineRPM;
    float wheelTorque = 0.0f;
    if (engineCanDrive && pedal > 0.0f && speed < topSpeed && !revLimited) {
        wheelTorque = engineTorqueAt(engineRPM) * ratio * pedal * behaviour_.torqueFactor *
                      (boosting_ ? boostTorqueFactor : 1.0f);
    }
    if (boosting_ && wheelTorque > 0.0f && direction > 0 && std::isfinite(boostAcceleration)) {
        physics::Rigidbody& body = *rigidbody();
        // Multiplying by the mass makes the gain the same for any car: 3 m/s^2 on 1200 kg is 3600
        // N. The push acts on the body, so tyre grip doesn't limit it.
        body.AddForce(transform().forward() * boostAcceleration * body.mass());
    }
    frontLeftWheel->motorTorque = 0.0f;
    frontRightWheel->motorTorque = 0.0f;
    for (physics::WheelCollider* wheel : {rearLeftWheel.get(), rearRightWheel.get()}) {
        // Each rear wheel is limited by itself and what one can't take is not passed to the other:
        // 400 in total with limits of 150 and 300 gives 150 and 200.
        wheel->motorTorque =
            static_cast<float>(direction) * std::min(0.5f * wheelTorque, tractionLimit(*wheel));
    }

    // A pedal that drives against the way the car still rolls (reverse chosen while creeping forward, or
    // the reverse) brakes it first, so the car can't roll on unbraked.
    const bool againstMotion = static_cast<float>(direction) * forwardSpeed < -kAgainstMotionSpeed;
    const float brakePedal = std::max(direction > 0 ? in.brake : in.throttle, againstMotion ? pedal : 0.0f);
    // Also applies with the pedal down at top speed or at the rev limit, where wheelTorque is 0
    // too.
    const float coast = wheelTorque <= 0.0f && brakePedal <= 0.0f ? kCoastBrakeTorque : 0.0f;
    const float front = brakeTorque * brakePedal * kFrontBrakeShare + coast;
    // With brakeTorque 2000 and half a pedal each front wheel gets 600 and each rear wheel 400;
    // the hand brake adds to the rear only.
    const float rear =
        brakeTorque * brakePedal * (1.0f - kFrontBrakeShare) + coast + handbrakeTorque * in.handbrake;
    frontLeftWheel->brakeTorque = front;
    frontRightWheel->brakeTorque = front;
    rearLeftWheel->brakeTorque = rear;
    rearRightWheel->brakeTorque = rear;
}

float CarController::tractionLimit(const physics::WheelCollider& wheel) const {
    physics::WheelHit hit;
    const float nominal = wheel.sprungMass() * kGravity;
    if (!tractionControl || !wheel.GetGroundHit(hit) || nominal <= 0.0f) {
        // No limit, so std::min in drive() keeps the full share. A wheel in the air may spin up
        // until the rev limit ends the torque.
        return std::numeric_limits<float>::infinity();
    }
    // How heavily the wheel is pressed down compared with its share of the car at rest: above 1
    // when weight shifts onto it, below 1 when it is lifted.
    const float load = std::clamp(hit.force / nominal, 0.0f, physics::TireModel::kMaximumLoadFactor);
    // Peak tyre force times radius is the torque the tyre can pass on: a peak of 3000 with
    // stiffness 1, load 1 and radius 0.35 gives 997.5 after the margin.
    return kTractionMargin * wheel.forwardFriction.Peak() * wheel.forwardFriction.stiffness * load *
           wheel.radius;
}

// Recomputed from the base values in each step, so grip comes back by itself when the hand brake
// is released or the preset changes.
void CarController::applyGrip(const CarInputs& in) {
    const auto all = wheels();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool front = i == kFrontLeft || i == kFrontRight;
        float side = baseSidewaysStiffness_[i] * (front ? behaviour_.frontGrip : behaviour_.rearGrip);
        if (!front) {
            // Blends from full grip to handbrakeRearGrip as the lever is pulled: with 0.4, half a
            // pull leaves 0.7 and a full pull 0.4.
            side *= 1.0f + (behaviour_.handbrakeRearGrip - 1.0f) * in.handbrake;
        }
        all[i]->sidewaysFriction.stiffness = std::max(side, 0.0f);
        all[i]->forwardFriction.stiffness = std::max(baseForwardStiffness_[i] * behaviour_.forwardGrip, 0.0f);
    }
}

void CarController::assist(const CarInputs& in) {
    // Only while the engine is actually driving the car forward, so it never pushes a car without fuel.
    const float pedal = driveInput(in);
    // The motor torque is the one drive() has just set, so no fuel, a throttle cut or a gear shift
    // ends the help as well. The left rear wheel stands for both.
    if (behaviour_.driftAssist <= 0.0f || direction < 0 || rearLeftWheel->motorTorque <= 0.0f ||
        std::abs(driftAngle) < kSlideAssistAngle || !rearLeftWheel->isGrounded()) {
        return;
    }
    physics::Rigidbody& body = *rigidbody();
    glm::vec3 along = body.velocity();
    along.y = 0.0f;
    if (glm::length(along) < 1e-3f) {
        return;
    }
    // Grows with the slide, 0.5 at 30 degrees, and stays at 1 from 90 degrees on, where the sine
    // alone would fall again.
    const float share = std::sin(glm::radians(std::min(std::abs(driftAngle), 90.0f)));
    const float push = behaviour_.driftAssist * kSlideAssistAcceleration * pedal * share;
    // Pushes along the direction of travel, not along the nose, so the slide keeps its speed
    // without being straightened. An assist of 0.5 at full pedal and 30 degrees adds 1 m/s^2.
    body.AddForce(glm::normalize(along) * push * body.mass());
}

void CarController::burnFuel(const CarInputs& in, float dt) {
    if (!engineRunning_ || !useFuel || !std::isfinite(fuelUsePerSecond)) {
        return;
    }
    // A running engine burns the idle share even without a pedal: with 0.01 per second and an idle
    // share of 0.1, full pedal uses 0.011, or 0.022 on boost. A negative setting counts as 0 and
    // can't refill the tank.
    const float rate = std::max(fuelUsePerSecond, 0.0f) * (idleFuelShare + driveInput(in)) *
                       (boosting_ ? kBoostFuelFactor : 1.0f);
    fuelTank_ = std::max(fuelTank_ - rate * dt, 0.0f);
}

// --- Engine sound

void CarController::Update() {
    const float range = std::max(maxEngineRPM - minEngineRPM, 1.0f);
    // A stopped engine reports 0 RPM, which lies below the range and is clamped to 0.
    const float revs = std::clamp((engineRPM - minEngineRPM) / range, 0.0f, 1.0f);
    sound_.Apply(audioType, engineRunning_, revs, inputs_.throttle);
}

} // namespace tv::packages
