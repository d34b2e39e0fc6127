/*
 * Advances one car by a physics step in two passes over its wheels. The first gathers revs from
 * the driven wheels, sets brakes and grip, runs the boost and places the wheel models. Engine then
 * turns the average revs into a torque, which the second pass applies along with the steering. The
 * order matters: the torque builds on the curTorque that boost sets, and the wheel models follow
 * the steer angles left by the step before. Slip, boost charge and motor revs live on the car and
 * carry over between steps.
 */
#include "racingkit/VehicleSimulation.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"
#include "racingkit/VehicleControl.h"
#include "racingkit/VehicleGround.h"

#include <cmath>

namespace tv {
namespace {

using core::Mathf;

constexpr float kIdleBrakeTorque = 1000.0f;
constexpr float kAirborneDownForce = 10000.0f;
constexpr float kRevCap = 5500.0f;
constexpr float kRevAfterCap = 5200.0f;

bool isRear(int index) {
    return index == VehicleControl::BackRight || index == VehicleControl::BackLeft;
}

// Closes a fixed share of the gap on each call: from 0 towards 10 with factor 0.1 gives 1, then
// 1.9. A factor that isn't scaled by dt ties the speed of the change to the step rate.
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
    // With one driven wheel the sum is already the average, and with none it is zero, so no
    // division by zero can occur.
    const float average = revs.count >= 2 ? revs.sum / static_cast<float>(revs.count) : revs.sum;
    secondWalk(car, Engine(car, average));
    engineSounds(car);
}

void VehicleSimulation::firstWalk(VehicleControl& car, float dt, Revs& revs) {
    for (int i = 0; i < 4; ++i) {
        VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(i)];
        physics::WheelCollider* c = w.collider.get();
        if (c == nullptr) {
            continue;
        }
        if (w.drive) {
            // In neutral, or braking in gear 0 or 1, the throttle stands in for the wheel's speed,
            // so the engine can rev while the wheels are held.
            const float idle = car.accel * car.carSetting.idleRPM;
            float sample = idle;
            if (!car.NeutralGear && (!car.brake || car.currentGear > 1)) {
                sample = c->rpm();
            }
            revs.sum += sample;
            ++revs.count;
        }
        brakesAndGrip(car, i);
        setGrip(car, i);
        // Runs once for every wheel that has a collider, so with four the boost charge changes
        // four times per step.
        boost(car, dt);
        turnModel(car, i, dt);
        ground(car, i, dt);
    }
}

// The car's slip is shared, so each wheel moves it further and the next wheel starts from the
// result. With the brake held and no negative throttle, the front wheels enter neither branch and
// keep their earlier brake torque.
void VehicleSimulation::brakesAndGrip(VehicleControl& car, int index) {
    VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    physics::WheelCollider& c = *w.collider;
    if (car.accel < 0.0f || (car.brake && isRear(index))) {
        if (car.brake && car.accel > 0.0f) {
            // Throttle against the brake pulls slip towards 15, faster with more throttle: at
            // accel 1 and slip 5 it becomes 5.1.
            car.slip += Mathf::Clamp(car.accel * 0.01f, 0.0f, 1.0f) * (15.0f - car.slip);
        } else {
            car.slip += (10.0f - car.slip) * (car.speed <= 1.0f ? 0.02f : 0.002f);
        }
        // A wanted speed of zero makes secondWalk cut the motor torque of any driven wheel that is
        // still turning.
        car.wantedRPM = 0.0f;
        c.brakeTorque = car.carSetting.brakePower;
        // Puts the model back at the last angle stored while rolling, so a braked wheel doesn't
        // seem to spin on; turnModel adds just this step's turn.
        w.rotation = car.w_rotate;
    } else if (!car.brake) {
        c.brakeTorque = car.accel == 0.0f || car.NeutralGear ? kIdleBrakeTorque : 0.0f;
        float target = std::abs(car.steer) + 1.0f;
        if (car.speed <= 0.0f) {
            target = 0.01f;
        } else if (car.speed <= 100.0f) {
            target = 1.5f;
        }
        ease(car.slip, target, 0.02f);
        car.w_rotate = w.rotation;
    }
}

void VehicleSimulation::setGrip(VehicleControl& car, int index) {
    physics::WheelCollider& c = *car.wheels[static_cast<std::size_t>(index)].collider;
    // More slip means less grip: above the floor, doubling the sum halves the stiffness. The floor
    // keeps the divisor from reaching zero.
    const float stiffness = car.carSetting.stiffness / std::max(car.slip + car.slip2, kMinimumSlipSum);
    c.forwardFriction.asymptoteValue = 5000.0f;
    c.forwardFriction.extremumSlip = 2.0f;
    c.forwardFriction.asymptoteSlip = 20.0f;
    c.forwardFriction.stiffness = stiffness;
    c.sidewaysFriction.stiffness = stiffness;
    c.sidewaysFriction.extremumSlip = std::abs(car.steer) + 0.3f;
}

void VehicleSimulation::boost(VehicleControl& car, float dt) {
    const float f = Mathf::Clamp01(10.0f * dt);
    const VehicleControl::CarParticles& particles = car.carParticles;
    audio::AudioSource* nitro = car.carSounds.nitro.get();
    const float base = car.carSetting.carPower;
    const float slipRate = car.slipRate;
    if (car.shift && car.currentGear >= 2 && car.speed > 50.0f && car.shifmotor) {
        // Tested before draining, so the call after the charge reaches zero locks the boost. It
        // unlocks only once the charge has climbed back above 20.
        if (car.powerShift == 0.0f) {
            car.shifmotor = false;
        }
        // With four wheels the charge drains by 40 a second, so a full 100 lasts about 2.5
        // seconds. Recharging below runs at half that rate.
        car.powerShift = Mathf::MoveTowards(car.powerShift, 0.0f, dt * 10.0f);
        if (nitro) {
            easeVolume(car.carSounds.nitro, 1.0f, f);
            if (!nitro->isPlaying()) {
                nitro->Play();
            }
        }
        const bool boosting = car.powerShift > 0.0f;
        car.curTorque = (boosting ? car.carSetting.shiftPower : base) / slipRate;
        easeEmitter(particles.shiftParticle1, boosting ? 50.0f : 0.0f, f);
        easeEmitter(particles.shiftParticle2, boosting ? 50.0f : 0.0f, f);
        return;
    }
    if (car.powerShift > 20.0f) {
        car.shifmotor = true;
    }
    if (nitro) {
        nitro->setVolume(Mathf::MoveTowards(nitro->volume(), 0.0f, dt * 2.0f));
        if (nitro->volume() == 0.0f) {
            nitro->Stop();
        }
    }
    car.powerShift = Mathf::MoveTowards(car.powerShift, 100.0f, dt * 5.0f);
    car.curTorque = base / slipRate;
    easeEmitter(particles.shiftParticle1, 0.0f, f);
    easeEmitter(particles.shiftParticle2, 0.0f, f);
}

void VehicleSimulation::turnModel(VehicleControl& car, int index, float dt) {
    VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    const physics::WheelCollider& c = *w.collider;
    // Revolutions a minute become degrees: 600 rpm over 0.02 s turns the wheel by 72.
    w.rotation = Mathf::Repeat(w.rotation + dt * c.rpm() * 360.0f / 60.0f, 360.0f);
    ease(w.rotation2, c.steerAngle, 0.1f);
    if (w.wheel) {
        w.wheel->setLocalEulerAngles({w.rotation, w.rotation2, 0.0f});
    }
}

void VehicleSimulation::ground(VehicleControl& car, int index, float dt) {
    VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    const physics::WheelCollider& c = *w.collider;
    physics::WheelHit hit;
    float height = 0.0f;
    if (!c.GetGroundHit(hit)) {
        if (render::ParticleSystem* particles = car.particleSystems[static_cast<std::size_t>(index)].get()) {
            particles->emission.rateOverTime =
                Mathf::MoveTowards(particles->emission.rateOverTime, 0.0f, 0.1f);
            if (particles->emission.rateOverTime < 2.0f) {
                particles->emission.enabled = false;
            }
        }
        // Without contact the wheel hangs at its full drop below the start position.
        height = w.startPos.y - car.carWheels.setting.Distance;
        if (car.myRigidbody) {
            // Applied per airborne wheel, so a car with all four off the ground gets 40000
            // downwards.
            car.myRigidbody->AddForce({0.0f, -kAirborneDownForce, 0.0f});
        }
    } else {
        VehicleGround::Step(car, index, hit.sidewaysSlip, dt);
        if (!w.wheel) {
            return;
        }
        const core::Transform& body = car.transform();
        const float scale = body.localScale().x != 0.0f ? body.localScale().x : 1.0f;
        // Dividing by the body's scale brings the world distance into the units of the local
        // position it corrects.
        const float d = glm::dot(w.wheel->position() - hit.point, body.up()) / scale;
        // Moves the model until its centre is one radius above the contact. At local height 0.1,
        // with d 0.5 and radius 0.4, it drops to 0; pos_y caps how far it can rise.
        height = Mathf::Clamp(w.wheel->localPosition().y - (d - c.radius), -10.0f, w.pos_y);
    }
    if (w.wheel) {
        const glm::vec3 local = w.wheel->localPosition();
        w.wheel->setLocalPosition({local.x, height, local.z});
    }
}

float VehicleSimulation::Engine(VehicleControl& car, float revs) {
    const float ratio = car.gearRatio();
    // Smooths the revs, taking 5% of the new value per step. The ratio's sign is dropped here but
    // kept in the returned torque.
    car.motorRPM = std::abs(revs * ratio) * 0.05f + car.motorRPM * 0.95f;
    if (car.motorRPM > kRevCap) {
        // Falling back below the cap makes the revs bounce at the limit instead of resting on it.
        car.motorRPM = kRevAfterCap;
    }
    const int last = static_cast<int>(car.efficiencyTable.size()) - 1;
    const float band = car.efficiencyTableStep > 0.0f ? car.motorRPM / car.efficiencyTableStep : 0.0f;
    // Limiting the float first keeps a huge band from overflowing the int. A step of 250 at 3100
    // revs gives 12.4, so entry 12. The table must hold at least one entry.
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
            if (std::abs(c->rpm()) > std::abs(car.wantedRPM) || car.brake || car.accel == 0.0f ||
                car.NeutralGear) {
                c->motorTorque = 0.0f;
            } else if (belowLimit) {
                // Torque builds up over steps: a steady 100 gives 100, 190, 271 and approaches
                // 1000.
                c->motorTorque = c->motorTorque * 0.9f + torque;
            } else {
                c->motorTorque = 0.0f;
                c->brakeTorque = 0.0f;
            }
        }
        const float wanted = car.steer * w.maxSteer;
        if (car.brake || car.slip2 > 2.0f) {
            // While braking or sliding, the wheels turn gradually towards the full angle, with no
            // reduction for speed.
            ease(c->steerAngle, wanted, 0.05f);
        } else {
            // Here maxSteerAngle also acts as the speed above which steering shrinks: at 25, a
            // speed of 50 halves the angle.
            c->steerAngle =
                wanted / Mathf::Clamp(car.speed / setting.maxSteerAngle, 1.0f, setting.maxSteerAngle);
        }
    }
}

void VehicleSimulation::engineSounds(VehicleControl& car) {
    const VehicleControl::CarSetting& setting = car.carSetting;
    // A rev range of zero (shift-up at idle) would make the pitch 0/0.
    const float range = std::max(setting.shiftUpRPM - setting.idleRPM, 1.0f);
    // Idle at 1000 and shift-up at 5000 give a pitch of 1.7 at 3000 revs.
    car.Pitch = Mathf::Clamp((car.motorRPM - setting.idleRPM) / range + 1.2f, 1.0f, 10.0f);
    car.shiftTime = Mathf::MoveTowards(car.shiftTime, 0.0f, 0.1f);
    const VehicleControl::CarSounds& sounds = car.carSounds;
    // The clamp yields exactly 1 at its lower bound, so this equality is reliable.
    if (car.Pitch == 1.0f) {
        easeVolume(sounds.IdleEngine, 1.0f, 0.1f);
        easeVolume(sounds.LowEngine, 0.5f, 0.1f);
        easeVolume(sounds.HighEngine, 0.0f, 0.1f);
        return;
    }
    easeVolume(sounds.IdleEngine, 1.8f - car.Pitch, 0.1f);
    // PitchDelay holds the pitch from the last step that got past the idle case, so rising revs or
    // throttle bring in the high sound once shiftTime has run out.
    if ((car.Pitch > car.PitchDelay || car.accel > 0.0f) && car.shiftTime == 0.0f) {
        easeVolume(sounds.LowEngine, 0.0f, 0.2f);
        easeVolume(sounds.HighEngine, 1.0f, 0.1f);
    } else {
        easeVolume(sounds.LowEngine, 0.5f, 0.1f);
        easeVolume(sounds.HighEngine, 0.0f, 0.2f);
    }
    for (const core::Ref<audio::AudioSource>& source : {sounds.HighEngine, sounds.LowEngine}) {
        if (source) {
            source->setPitch(car.Pitch);
        }
    }
    car.PitchDelay = car.Pitch;
}

} // namespace tv
