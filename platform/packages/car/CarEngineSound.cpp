/*
 * Builds a car's looping engine sources once, then sets their play state, pitch and volume from
 * the mode, engine state, revs and throttle at each call. Make has to run first, because Apply
 * walks the list it fills and does nothing while that list is empty.
 */
#include "platform/packages/car/CarEngineSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

#include <algorithm>
#include <cmath>

namespace tv::packages {

void CarEngineSound::Make(core::Engine& engine, core::Transform& car) {
    if (!sources_.empty()) {
        return;
    }
    core::GameObject& holder = engine.CreateObject("Engine Sounds");
    holder.transform().SetParent(&car, false);
    // The order counts: Apply plays the first entry alone in OneSource mode and spreads the
    // entries from low to high revs in FullSet.
    for (const char* clip : {"engine_idle", "engine_low", "engine_high"}) {
        audio::AudioSource& source = holder.AddComponent<audio::AudioSource>();
        source.clip = {clip, 1.0f};
        source.loop = true;
        source.spatialBlend = 1.0f;
        sources_.emplace_back(source);
    }
}

void CarEngineSound::Apply(EngineAudioMode mode, bool engineRunning, float revs, float throttle) {
    const std::size_t playing = !engineRunning                       ? 0
                                : mode == EngineAudioMode::OneSource ? 1
                                : mode == EngineAudioMode::FullSet   ? sources_.size()
                                                                     : 0;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        audio::AudioSource* source = sources_[i].get();
        if (source == nullptr) {
            continue;
        }
        if (i >= playing) {
            if (source->isPlaying()) {
                source->Stop();
            }
            continue;
        }
        source->setPitch(0.7f + 1.3f * revs);
        if (playing == 1) {
            source->setVolume(0.4f + 0.6f * throttle);
        } else {
            const float centre = static_cast<float>(i) / static_cast<float>(playing - 1);
            // The three sources peak at revs 0, 0.5 and 1 and fade out half the range away, so
            // revs of 0.25 give volumes 0.5, 0.5 and 0.
            source->setVolume(std::max(0.0f, 1.0f - 2.0f * std::abs(revs - centre)));
        }
        if (!source->isPlaying() && source->isActiveAndEnabled()) {
            source->Play();
        }
    }
}

} // namespace tv::packages
