/*
 * Advances a car's wheels, engine and engine sounds by one physics step. The first walk over the
 * wheels sets brakes, grip, boost torque and wheel models, and gathers the driven wheels' revs.
 * Engine turns the average of those revs into motor revs and a torque, which the second walk hands
 * to the wheels along with the steering; the sounds then follow the motor revs. The order matters,
 * as Engine needs the curTorque left by boost, and the second walk may clear brake torque set in
 * the first. All lasting state is on VehicleControl, and much of it, such as slip, is shared by
 * the four wheels.
 */
#include "racingkit/vehicle/VehicleSimulation.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/physics/wheels/WheelFrictionCurve.h"
#include "platform/render/particles/ParticleSystem.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "racingkit/vehicle/VehicleGround.h"

#include <cmath>

namespace tv {
namespace {

using core::Mathf;

// The tyres' friction curves past their peak.
constexpr float kForwardAsymptoteGrip = 5000.0f; // N
constexpr float kForwardExtremumSlip = 2.0f;
constexpr float kForwardAsymptoteSlip = 20.0f;
constexpr float kSidewaysExtremumSlip = 0.3f; // plus |steer|

// Brakes and grip: braking or a held hand brake with the throttle open eases the slip up toward a ceiling,
// a free-rolling car eases it back toward its rolling target.
constexpr float kIdleBrakeTorque = 1000.0f; // N m
constexpr float kThrottleSlipFactor = 0.01f;
constexpr float kHandBrakeSlip = 15.0f;
constexpr float kBrakeSlip = 10.0f;
constexpr float kBrakeSlipEaseStopped = 0.02f;
constexpr float kBrakeSlipEaseMoving = 0.002f;
constexpr float kStoppedSpeed = 1.0f;    // kit speed
constexpr float kStandingSlip = 0.01f;   // at no speed
constexpr float kCruisingSpeed = 100.0f; // kit speed: below it the slip eases toward kCruisingSlip
constexpr float kCruisingSlip = 1.5f;
constexpr float kRollingSlipEase = 0.02f;

// The boost: it runs from gear 2 above a speed while the reserve lasts, and is armed again once the reserve
// has refilled past a threshold.
constexpr float kBoostSpeed = 50.0f;    // kit speed
constexpr float kBoostDrain = 10.0f;    // reserve per second
constexpr float kBoostRefill = 5.0f;    // reserve per second
constexpr float kBoostRearm = 20.0f;    // reserve
constexpr float kFullReserve = 100.0f;  // reserve
constexpr float kBoostEmission = 50.0f; // particles per second
constexpr float kBoostEaseRate = 10.0f; // per second
constexpr float kNitroFadeRate = 2.0f;  // volume per second

// The wheel models and the ground.
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kSecondsPerMinute = 60.0f;
constexpr float kSteerShownEase = 0.1f;
constexpr float kAirborneDustFade = 0.1f;      // particles per second, per step
constexpr float kDustOffBelow = 2.0f;          // particles per second
constexpr float kAirborneDownForce = 10000.0f; // N
constexpr float kLowestWheel = -10.0f;         // m, in the car's frame

// The engine: revs follow the wheels, and are cut back when they pass the cap.
constexpr float kRevFollow = 0.05f;
constexpr float kRevKept = 0.95f;
constexpr float kRevCap = 5500.0f;      // rpm
constexpr float kRevAfterCap = 5200.0f; // rpm

// The second walk: motor torque to the driven wheels, steering to every wheel.
constexpr float kMotorTorqueKept = 0.9f;
constexpr float kKnockedSlip = 2.0f; // slip2 above which the steering eases in as under the hand brake
constexpr float kSteerEase = 0.05f;

// The engine sounds: the pitch climbs with the revs above idle, and the idle engine fades as it does.
constexpr float kPitchAtIdle = 1.2f;
constexpr float kMinPitch = 1.0f;
constexpr float kMaxPitch = 10.0f;
constexpr float kShiftSoundStep = 0.1f;       // shiftTime per step
constexpr float kIdleVolumeAbovePitch = 1.8f; // less the pitch
constexpr float kLowVolume = 0.5f;
constexpr float kVolumeEase = 0.1f;
constexpr float kFastVolumeEase = 0.2f;

bool isRear(int index) {
    return index == VehicleControl::BackRight || index == VehicleControl::BackLeft;
}

// Closes the given share of the gap, so repeated calls approach the target without passing it
// while factor is between 0 and 1.
void ease(float& value, float target, float factor) {
    value += (target - value) * factor;
}

void easeVolume(const core::Ref<audio::AudioSource>& source, float target, float factor) {
    if (source) {
        source->setVolume(source->volume() + (target - source->volume()) * factor);
    }
}

void easeEmitter(const core::Ref<render::ParticleSystem>& emitter, float target, float factor) {
    if (emitter) {
        ease(emitter->emission.rateOverTime, target, factor);
    }
}

} // namespace

void VehicleSimulation::Step(VehicleControl& car, float dt) {
    Revs revs;
    firstWalk(car, dt, revs);
    // With one driven wheel the sum is already the average, and with none it is 0, so neither case
    // divides by the count.
    const float average = revs.count >= 2 ? revs.sum / static_cast<float>(revs.count) : revs.sum;
    secondWalk(car, Engine(car, average));
    engineSounds(car);
}

void VehicleSimulation::firstWalk(VehicleControl& car, float dt, Revs& revs) {
    for (int i = 0; i < 4; ++i) {
        VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(i)];
        physics::WheelCollider* c = w.collider.get();
        // Both walks skip a wheel without a collider, which is why the helpers called below use
        // the collider unchecked.
        if (c == nullptr) {
            continue;
        }
        if (w.drive) {
            const float idle = car.accel * car.carSetting.idleRPM;
            float sample = idle;
            // In neutral, or with the hand brake on in gear 0 or 1, the sample follows the
            // throttle instead of the wheel: accel 0.5 with an idleRPM of 800 gives 400.
            if (!car.NeutralGear && (!car.brake || car.currentGear > 1)) {
                sample = c->rpm();
            }
            revs.sum += sample;
            ++revs.count;
        }
        // This order is needed: setGrip reads the slip that brakesAndGrip has just eased, and
        // ground may replace the brake torque with the penalty one.
        brakesAndGrip(car, i);
        setGrip(car, i);
        boost(car, dt);
        turnModel(car, i, dt);
        ground(car, i, dt);
    }
}

// Three cases: a wheel brakes when accel is below 0, or when it is a rear wheel under the hand
// brake; it rolls when the hand brake is off; and a front wheel under the hand brake with accel at
// 0 or above keeps what it had. The slip belongs to the car, so every wheel in the first two cases
// eases it once more in the same step.
void VehicleSimulation::brakesAndGrip(VehicleControl& car, int index) {
    VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    physics::WheelCollider& c = *w.collider;
    if (car.accel < 0.0f || (car.brake && isRear(index))) {
        if (car.brake && car.accel > 0.0f) {
            car.slip +=
                Mathf::Clamp(car.accel * kThrottleSlipFactor, 0.0f, 1.0f) * (kHandBrakeSlip - car.slip);
        } else {
            // From a slip of 1.5 the gap is 8.5, so one call adds 0.17 at a standstill but 0.017
            // on the move.
            car.slip += (kBrakeSlip - car.slip) *
                        (car.speed <= kStoppedSpeed ? kBrakeSlipEaseStopped : kBrakeSlipEaseMoving);
        }
        // secondWalk cuts the motor torque of a wheel turning faster than this, so 0 cuts it for
        // any wheel that still turns.
        car.wantedRPM = 0.0f;
        c.brakeTorque = car.carSetting.brakePower;
        // Goes back to the last free-rolling angle at each braking step, so the turn added by
        // turnModel does not build up and the wheel looks locked.
        w.rotation = car.w_rotate;
    } else if (!car.brake) {
        c.brakeTorque = car.accel == 0.0f || car.NeutralGear ? kIdleBrakeTorque : 0.0f;
        // This target holds only above speed 100, where half steering gives 1.5; the two cases
        // below replace it at lower speeds.
        float target = std::abs(car.steer) + 1.0f;
        if (car.speed <= 0.0f) {
            target = kStandingSlip;
        } else if (car.speed <= kCruisingSpeed) {
            target = kCruisingSlip;
        }
        ease(car.slip, target, kRollingSlipEase);
        car.w_rotate = w.rotation;
    }
}

// More slip means less grip: with a stiffness setting of 2, a slip sum of 2 gives 1, and a sum of
// 10 gives 0.2. The lower bound on the sum keeps the divisor from reaching 0 when both slips do.
void VehicleSimulation::setGrip(VehicleControl& car, int index) {
    physics::WheelCollider& c = *car.wheels[static_cast<std::size_t>(index)].collider;
    const float stiffness = car.carSetting.stiffness / std::max(car.slip + car.slip2, kMinimumSlipSum);
    SetForwardCurve(c.forwardFriction);
    c.forwardFriction.stiffness = stiffness;
    c.sidewaysFriction.stiffness = stiffness;
    c.sidewaysFriction.extremumSlip = std::abs(car.steer) + kSidewaysExtremumSlip;
}

// Sets only the part of the curve past its peak and leaves its other fields, stiffness among them,
// to the caller.
void VehicleSimulation::SetForwardCurve(physics::WheelFrictionCurve& curve) {
    curve.asymptoteValue = kForwardAsymptoteGrip;
    curve.extremumSlip = kForwardExtremumSlip;
    curve.asymptoteSlip = kForwardAsymptoteSlip;
}

// Moves the reserve and sets curTorque, the torque that Engine scales later in the step. It is
// called once for each wheel that has a collider, so the reserve, the nitro volume and the
// emitters move that many times per step.
void VehicleSimulation::boost(VehicleControl& car, float dt) {
    const float f = Mathf::Clamp01(kBoostEaseRate * dt);
    const VehicleControl::CarParticles& particles = car.carParticles;
    audio::AudioSource* nitro = car.carSounds.nitro.get();
    const float base = car.carSetting.carPower;
    const float slipRate = car.slipRate;
    if (car.shift && car.currentGear >= 2 && car.speed > kBoostSpeed && car.shifmotor) {
        // Once the reserve is empty, disarming sends later calls to the refill path even with
        // shift held. They stay there until the reserve has passed 20, which keeps the boost from
        // flickering on and off around 0.
        if (car.powerShift == 0.0f) {
            car.shifmotor = false;
        }
        car.powerShift = Mathf::MoveTowards(car.powerShift, 0.0f, dt * kBoostDrain);
        if (nitro) {
            easeVolume(car.carSounds.nitro, 1.0f, f);
            if (!nitro->isPlaying()) {
                nitro->Play();
            }
        }
        const bool boosting = car.powerShift > 0.0f;
        car.curTorque = (boosting ? car.carSetting.shiftPower : base) / slipRate;
        easeEmitter(particles.shiftParticle1, boosting ? kBoostEmission : 0.0f, f);
        easeEmitter(particles.shiftParticle2, boosting ? kBoostEmission : 0.0f, f);
        return;
    }
    // A boost released before the reserve ran out is still armed, so it can resume at once
    // whatever is left.
    if (car.powerShift > kBoostRearm) {
        car.shifmotor = true;
    }
    if (nitro) {
        nitro->setVolume(Mathf::MoveTowards(nitro->volume(), 0.0f, dt * kNitroFadeRate));
        // The fade lands exactly on 0, so the sound is stopped only when it can no longer be
        // heard.
        if (nitro->volume() == 0.0f) {
            nitro->Stop();
        }
    }
    car.powerShift = Mathf::MoveTowards(car.powerShift, kFullReserve, dt * kBoostRefill);
    car.curTorque = base / slipRate;
    easeEmitter(particles.shiftParticle1, 0.0f, f);
    easeEmitter(particles.shiftParticle2, 0.0f, f);
}

void VehicleSimulation::turnModel(VehicleControl& car, int index, float dt) {
    VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    const physics::WheelCollider& c = *w.collider;
    // At 60 rpm and a dt of 0.02 the wheel turns 0.02 * 60 * 360 / 60 = 7.2 degrees; Repeat keeps
    // the angle within one turn.
    w.rotation =
        Mathf::Repeat(w.rotation + dt * c.rpm() * kDegreesPerTurn / kSecondsPerMinute, kDegreesPerTurn);
    // Only the model lags behind the steering. It follows the angle from the previous step, as
    // secondWalk sets the new one later.
    ease(w.rotation2, c.steerAngle, kSteerShownEase);
    if (w.wheel) {
        w.wheel->setLocalEulerAngles({w.rotation, w.rotation2, 0.0f});
    }
}

// Places the wheel model at the height of its suspension: hanging at full travel in the air,
// resting on the contact point otherwise.
void VehicleSimulation::ground(VehicleControl& car, int index, float dt) {
    VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    const physics::WheelCollider& c = *w.collider;
    physics::WheelHit hit;
    float height = 0.0f;
    if (!c.GetGroundHit(hit)) {
        if (render::ParticleSystem* particles = car.particleSystems[static_cast<std::size_t>(index)].get()) {
            particles->emission.rateOverTime =
                Mathf::MoveTowards(particles->emission.rateOverTime, 0.0f, kAirborneDustFade);
            if (particles->emission.rateOverTime < kDustOffBelow) {
                particles->emission.enabled = false;
            }
        }
        height = w.startPos.y - car.carWheels.setting.Distance;
        if (car.myRigidbody) {
            // Applied for each wheel in the air, so a car with all four off the ground is pushed
            // down with 40000 N.
            car.myRigidbody->AddForce({0.0f, -kAirborneDownForce, 0.0f});
        }
    } else {
        VehicleGround::Step(car, index, hit, dt);
        // Tested after VehicleGround::Step, so a wheel without a model still gets its ground
        // effects.
        if (!w.wheel) {
            return;
        }
        const core::Transform& body = car.transform();
        const float scale = body.localScale().x != 0.0f ? body.localScale().x : 1.0f;
        // Height of the model's centre above the contact along the car's up axis, divided by the
        // scale to match the local position and the radius.
        const float d = glm::dot(w.wheel->position() - hit.point, body.up()) / scale;
        // Moves the model until its centre is one radius above the contact: at local height 0.1
        // with d 0.5 and a radius of 0.4, it drops to 0. It goes no higher than pos_y.
        height = Mathf::Clamp(w.wheel->localPosition().y - (d - c.radius), kLowestWheel, w.pos_y);
    }
    if (w.wheel) {
        const glm::vec3 local = w.wheel->localPosition();
        w.wheel->setLocalPosition({local.x, height, local.z});
    }
}

float VehicleSimulation::Engine(VehicleControl& car, float revs) {
    const float ratio = car.gearRatio();
    // Motor revs trail the wheels: at 1000, with wheel revs of 500 and a ratio of 4, the next
    // value is 2000 * 0.05 + 1000 * 0.95 = 1050. The sign is dropped here, but the returned torque
    // keeps that of the ratio.
    car.motorRPM = std::abs(revs * ratio) * kRevFollow + car.motorRPM * kRevKept;
    if (car.motorRPM > kRevCap) {
        car.motorRPM = kRevAfterCap;
    }
    const int last = static_cast<int>(car.efficiencyTable.size()) - 1;
    const float band = car.efficiencyTableStep > 0.0f ? car.motorRPM / car.efficiencyTableStep : 0.0f;
    // At 1050 revs and a table step of 250 the band is 4.2, so entry 4 is used. Revs beyond the
    // table take the last entry, and the lookup relies on there being at least one. Taking the
    // minimum before the cast keeps a huge band from overflowing the int.
    const int index = std::clamp(static_cast<int>(std::min(band, static_cast<float>(last))), 0, last);
    return car.curTorque * ratio * car.efficiencyTable[static_cast<std::size_t>(index)];
}

void VehicleSimulation::secondWalk(VehicleControl& car, float torque) {
    const VehicleControl::CarSetting& setting = car.carSetting;
    for (VehicleControl::WheelComponent& w : car.wheels) {
        physics::WheelCollider* c = w.collider.get();
        if (c == nullptr) {
            continue;
        }
        if (w.drive) {
            const bool belowLimit = (car.speed < setting.LimitForwardSpeed && car.currentGear > 0) ||
                                    (car.speed < setting.LimitBackwardSpeed && car.currentGear == 0);
            // No drive for a wheel past wantedRPM, under the hand brake, without throttle or in
            // neutral; the brake torque from the first walk stays in force.
            if (std::abs(c->rpm()) > std::abs(car.wantedRPM) || car.brake || car.accel == 0.0f ||
                car.NeutralGear) {
                c->motorTorque = 0.0f;
            } else if (belowLimit) {
                // Builds up over steps: a steady torque of 100 gives 100, 190, 271 and so on
                // toward 1000, ten times the input.
                c->motorTorque = c->motorTorque * kMotorTorqueKept + torque;
            } else {
                // At the speed limit the wheel coasts: the brake torque is cleared too, so the car
                // is not slowed by it.
                c->motorTorque = 0.0f;
                c->brakeTorque = 0.0f;
            }
        }
        const float wanted = car.steer * w.maxSteer;
        if (car.brake || car.slip2 > kKnockedSlip) {
            ease(c->steerAngle, wanted, kSteerEase);
        } else {
            // The setting serves here as a speed: at 25, the wheels turn fully up to speed 25 and
            // half as far at speed 50. The divisor stays at 1 or more, so low speeds do not
            // enlarge the angle.
            c->steerAngle =
                wanted / Mathf::Clamp(car.speed / setting.maxSteerAngle, 1.0f, setting.maxSteerAngle);
        }
    }
}

void VehicleSimulation::engineSounds(VehicleControl& car) {
    const VehicleControl::CarSetting& setting = car.carSetting;
    // A rev range of zero (shift-up at idle) would make the pitch 0/0.
    const float range = std::max(setting.shiftUpRPM - setting.idleRPM, 1.0f);
    // With idle at 800 and shift-up at 4800, 2800 revs give 0.5 + 1.2 = 1.7. The pitch reaches its
    // floor of 1 when the revs are a fifth of the range below idle.
    car.Pitch = Mathf::Clamp((car.motorRPM - setting.idleRPM) / range + kPitchAtIdle, kMinPitch, kMaxPitch);
    car.shiftTime = Mathf::MoveTowards(car.shiftTime, 0.0f, kShiftSoundStep);
    const VehicleControl::CarSounds& sounds = car.carSounds;
    // An exact match is sound because Clamp returns the bound itself. This path leaves the
    // sources' pitch and PitchDelay as they were.
    if (car.Pitch == kMinPitch) {
        easeVolume(sounds.IdleEngine, 1.0f, kVolumeEase);
        easeVolume(sounds.LowEngine, kLowVolume, kVolumeEase);
        easeVolume(sounds.HighEngine, 0.0f, kVolumeEase);
        return;
    }
    easeVolume(sounds.IdleEngine, kIdleVolumeAbovePitch - car.Pitch, kVolumeEase);
    // The high engine takes over while the pitch rises or the throttle is open, but not until
    // shiftTime has run out after a shift.
    if ((car.Pitch > car.PitchDelay || car.accel > 0.0f) && car.shiftTime == 0.0f) {
        easeVolume(sounds.LowEngine, 0.0f, kFastVolumeEase);
        easeVolume(sounds.HighEngine, 1.0f, kVolumeEase);
    } else {
        easeVolume(sounds.LowEngine, kLowVolume, kVolumeEase);
        easeVolume(sounds.HighEngine, 0.0f, kFastVolumeEase);
    }
    for (const core::Ref<audio::AudioSource>& source : {sounds.HighEngine, sounds.LowEngine}) {
        if (source) {
            source->setPitch(car.Pitch);
        }
    }
    // Stored last, since the rising-pitch test above needs the value from an earlier step.
    car.PitchDelay = car.Pitch;
}

} // namespace tv
