#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/physics/bodies/Rigidbody.h"

namespace tv {

// A prop that stays kinematic (fixed in place) until something hits it; from the first collision on, physics
// moves it. Needs a Rigidbody on the same object, kinematic in the scene. Any contact counts: the strength
// of the impact is not tested.
class DestructibleObject : public core::Behaviour {
public:
    // Carried for the scene; the first contact frees the prop whatever its strength.
    float impactThreshold = 5.0f;

    void Start() override;
    void OnCollisionEnter(const physics::Collision& collision) override;

private:
    core::Ref<physics::Rigidbody> rb;
    core::Ref<audio::AudioSource> audioSource;
};

} // namespace tv
