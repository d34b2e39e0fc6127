#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv::audio {
class AudioSource;
} // namespace tv::audio

namespace tv {

// One checkpoint of a mission's chain: when the player's car passes it, it goes away, reveals the next
// destination (the next checkpoint, or the finish after the last one), leaves its hit effect where it stands
// and plays its sound. Scene references: all three; the object needs a trigger collider, and the sound must
// sit outside the checkpoint's own object, which is switched off as the sound starts.
class CheckPoints : public core::Behaviour {
public:
    core::Ref<core::GameObject> nextDestination;
    core::Ref<audio::AudioSource> SoundClick;
    core::Ref<core::GameObject> hitparticles;

    void OnTriggerEnter(physics::Collider& other) override;
};

} // namespace tv
