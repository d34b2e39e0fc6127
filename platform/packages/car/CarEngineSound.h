#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/packages/car/EngineAudioMode.h"

#include <vector>

namespace tv::audio {
class AudioSource;
} // namespace tv::audio

namespace tv::core {
class Engine;
class Transform;
} // namespace tv::core

namespace tv::packages {

// A car's engine sound: three looping sources (idle, low, high) on a child "Engine Sounds" of the car. In
// OneSource mode the first plays, its volume following the throttle; in FullSet mode all three play, each
// loudest around its third of the rev range; Off, or with the engine off, none plays. The pitch rises with
// the revs.
class CarEngineSound {
public:
    // Makes the sources under `car`, once.
    void Make(core::Engine& engine, core::Transform& car);
    // Sets the sources for this frame: `revs` is the share of the engine's rev range, 0..1.
    void Apply(EngineAudioMode mode, bool engineRunning, float revs, float throttle);
    const std::vector<core::Ref<audio::AudioSource>>& sources() const { return sources_; }

private:
    std::vector<core::Ref<audio::AudioSource>> sources_;
};

} // namespace tv::packages
