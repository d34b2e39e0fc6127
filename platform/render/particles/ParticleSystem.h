#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"

namespace tv::render {

// An emitter of smoke, dust and sparks. Headless no particle is simulated: whether it plays, its emission
// switch and rate, its start colour and the particles asked for by Emit are state that game code drives and
// tests read.
class ParticleSystem final : public core::Behaviour {
public:
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // particles per second while playing
    };
    struct MainModule {
        core::Color startColor = core::Color::white();
        bool loop = true;
    };

    bool playOnAwake = true;
    EmissionModule emission;
    MainModule main;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    // Emits `count` particles at once, whether or not the system plays; a negative count is refused.
    void Emit(int count);
    // Every particle asked for by Emit since the system was made.
    long long emittedCount() const { return emitted_; }

    void Awake() override;

private:
    bool playing_ = false;
    long long emitted_ = 0;
};

} // namespace tv::render
