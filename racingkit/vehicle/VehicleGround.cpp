/*
 * Runs the ground effects of one wheel and updates the race display's penalty and drift values.
 * Step makes the wheel's particle object on first contact, asks onPenaltySurface about the ground,
 * then takes at most one path: dust, calm or skid. It keeps no state of its own; the timer,
 * particles and sounds live on the car and carry over between steps. VehicleSimulation::ground
 * calls it for each wheel that touches the ground, after that wheel's brake torque has been set.
 */
#include "racingkit/vehicle/VehicleGround.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/physics/wheels/WheelHit.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/particles/ParticleSystemRenderer.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"

#include <cmath>

namespace tv {
namespace {

using core::Mathf;

constexpr float kPenaltyBrakeSpeed = 70.0f;
constexpr float kPenaltyBrakeTorque = 2000.0f;
constexpr float kDustSpeed = 5.0f;

// The skid particles and the wheel sound of one wheel, once its particle object exists.
struct Effects {
    render::ParticleSystem* particles = nullptr;
    audio::AudioSource* sound = nullptr;
};

// Either pointer may be null, so callers check both; they are borrowed from the car and looked up
// afresh on each use.
Effects effectsOf(const VehicleControl& car, int index) {
    const auto at = static_cast<std::size_t>(index);
    return {car.particleSystems[at].get(), car.particleSounds[at].get()};
}

void easeRate(render::ParticleSystem* particles, float target, float factor) {
    if (particles) {
        particles->emission.rateOverTime = Mathf::Lerp(particles->emission.rateOverTime, target, factor);
    }
}

void startIfSilent(audio::AudioSource* sound) {
    if (sound && !sound->isPlaying()) {
        sound->Play();
    }
}

} // namespace

void VehicleGround::Step(VehicleControl& car, int index, const physics::WheelHit& hit, float dt) {
    const float sidewaysSlip = hit.sidewaysSlip;
    if (car.carParticles.brakeParticlePerfab.empty()) {
        return;
    }
    // Retried on each step while the slot is empty, so a failed copy is attempted again at the
    // next contact.
    if (!car.Particle[static_cast<std::size_t>(index)]) {
        makeWheelParticle(car, index);
    }
    const bool penalty = onPenaltySurface(car, index, hit);
    if (GameUI* ui = GameUI::manage.get()) {
        ui->carPenalty = penalty;
    }
    if (penalty) {
        physics::WheelCollider* collider = car.wheels[static_cast<std::size_t>(index)].collider.get();
        // Replaces the brake torque that VehicleSimulation::brakesAndGrip gave this wheel earlier
        // in the same step.
        if (car.speed > kPenaltyBrakeSpeed && collider) {
            collider->brakeTorque = kPenaltyBrakeTorque;
        }
        if (car.speed > kDustSpeed && !car.brake) {
            const Effects dust = effectsOf(car, index);
            if (dust.particles) {
                dust.particles->emission.enabled = true;
                // Grows by 0.1 a step whatever dt is, so going from 0 to 100 takes about 1000
                // steps.
                dust.particles->emission.rateOverTime =
                    Mathf::MoveTowards(dust.particles->emission.rateOverTime, 100.0f, 0.1f);
            }
            if (dust.sound) {
                dust.sound->setVolume(0.5f);
                startIfSilent(dust.sound);
            }
            // A wheel raising dust goes no further, so it neither refills the drift timer nor
            // counts it down.
            return;
        }
    }
    // Up to speed 1 a wheel is calm whatever its slip. Above that it slides if the brake is held
    // or its slip passes 0.2 either way: at speed 30 without the brake, a slip of -0.25 is a
    // slide.
    const bool calmWheel = car.speed <= 1.0f || (!car.brake && std::abs(sidewaysSlip) <= 0.2f);
    // Rear wheels skid on any slide, front wheels only while accel is below 0. A front wheel
    // sliding otherwise takes neither path and leaves the drift timer alone.
    const bool rear = index == VehicleControl::BackRight || index == VehicleControl::BackLeft;
    if (calmWheel) {
        calm(car, index, dt);
    } else if (car.accel < 0.0f || rear) {
        skid(car, index, sidewaysSlip);
    }
}

void VehicleGround::makeWheelParticle(VehicleControl& car, int index) {
    const VehicleControl::WheelComponent& w = car.wheels[static_cast<std::size_t>(index)];
    core::Transform& body = car.transform();
    const glm::vec3 at = w.wheel ? w.wheel->position() : body.position();
    core::GameObject* copy = car.carParticles.brakeParticlePerfab.Instantiate(at, body.rotation(), &body);
    if (copy == nullptr) {
        return;
    }
    copy->name = "WheelParticle";
    // The template's renderer takes the skid material, so every wheel's copy is drawn with it.
    if (car.carParticles.brakeParticleMaterial) {
        if (auto* renderer = copy->GetComponent<render::ParticleSystemRenderer>()) {
            renderer->setSharedMaterial(car.carParticles.brakeParticleMaterial);
        }
    }
    auto& sound = copy->AddComponent<audio::AudioSource>();
    sound.maxDistance = 50.0f;
    sound.spatialBlend = 1.0f;
    sound.dopplerLevel = 5.0f;
    sound.rolloffMode = audio::AudioRolloffMode::Custom;
    sound.outputAudioMixerGroup = car.carSounds.brakeAudioMixer;
    const auto slot = static_cast<std::size_t>(index);
    car.Particle[slot] = copy;
    car.particleSystems[slot] = copy->GetComponent<render::ParticleSystem>();
    car.particleSounds[slot] = copy->GetComponent<audio::AudioSource>();
    // VehicleSimulation::boost divides the engine torque by this, so 1 leaves the torque unscaled
    // and 0 must not be stored here.
    car.slipRate = 1.0f;
}

bool VehicleGround::onPenaltySurface(VehicleControl& car, int index, const physics::WheelHit& hit) {
    if (car.wheels[static_cast<std::size_t>(index)].collider.get() == nullptr || !hit.collider) {
        return false;
    }
    const float sidewaysSlip = hit.sidewaysSlip;
    const Effects wheel = effectsOf(car, index);
    bool penalty = false;
    // The loop does not stop at a match: if two entries share a tag, the later one decides the
    // penalty and the colour. A tag found in no entry gives no penalty and leaves the sound and
    // colour as they were.
    for (const VehicleControl::HitGround& ground : car.carSetting.hitGround) {
        if (ground.tag != hit.collider->gameObject().tag) {
            continue;
        }
        penalty = ground.grounded;
        if (wheel.sound) {
            // The brake sound replaces the clip at once, while the ground sound waits until the
            // source is silent. Only the clip is chosen here; Step and skid start it.
            if ((car.brake || std::abs(sidewaysSlip) > 0.3f) && car.speed > 1.0f) {
                wheel.sound->clip = ground.brakeSound;
            } else if (wheel.sound->clip.name != ground.groundSound.name && !wheel.sound->isPlaying()) {
                wheel.sound->clip = ground.groundSound;
            }
        }
        if (wheel.particles) {
            wheel.particles->main.startColor = ground.brakeColor;
        }
    }
    return penalty;
}

void VehicleGround::skid(VehicleControl& car, int index, float sidewaysSlip) {
    const Effects wheel = effectsOf(car, index);
    // Closes half the gap at each step, so from 0 the rate goes 50, 75, 87.5.
    easeRate(wheel.particles, 100.0f, 0.5f);
    if (wheel.particles) {
        wheel.particles->emission.enabled = true;
    }
    startIfSilent(wheel.sound);
    if (wheel.sound) {
        wheel.sound->setVolume(10.0f);
    }
    car.timerDrift = kDriftTimer;
    GameUI* ui = GameUI::manage.get();
    if (ui) {
        ui->canDrift = true;
    }
    if (car.speed > 10.0f && std::abs(sidewaysSlip) > 0.1f) {
        if (ui) {
            // Added per skidding wheel and step, so two sliding rear wheels bring 10 a step.
            ui->driftAmount += 5;
        }
        car.CancelBanking();
    }
}

void VehicleGround::calm(VehicleControl& car, int index, float dt) {
    // The exact comparison works because MoveTowards stops on its target. At 0, BankDriftSoon is
    // called again by each calm wheel at each step, so it has to bear repeated calls.
    if (car.timerDrift == 0.0f) {
        car.BankDriftSoon();
    } else {
        // Each calm wheel takes off its own dt, so four of them bring the timer from 5 to 0 in
        // about 1.25 seconds.
        car.timerDrift = Mathf::MoveTowards(car.timerDrift, 0.0f, dt);
    }
    const Effects wheel = effectsOf(car, index);
    easeRate(wheel.particles, 0.0f, 0.05f);
    // Easing by a share only creeps toward 0, so emission is switched off below 2; from 100 that
    // takes 77 steps.
    if (wheel.particles && wheel.particles->emission.rateOverTime < 2.0f) {
        wheel.particles->emission.enabled = false;
    }
    if (wheel.sound) {
        wheel.sound->setVolume(Mathf::Lerp(wheel.sound->volume(), 0.0f, 10.0f * dt));
    }
}

} // namespace tv
