/*
 * Forwards the static calls to the AudioListenerState of the current engine, so volume and pause
 * belong to that engine and not to this class. An engine has to be current before a call.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioListenerState.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace tv::audio {
namespace {
AudioListenerState& State() {
    return core::Engine::current().system<AudioListenerState>();
}
} // namespace

float AudioListener::volume() {
    return State().volume;
}

void AudioListener::setVolume(float value) {
    // NaN compares false with both limits, so the clamp would let it through; infinity simply ends
    // at 1.
    if (std::isnan(value)) {
        core::Debug::LogError("AudioListener: volume is not a number; left as it was");
        return;
    }
    State().volume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return State().paused;
}
void AudioListener::setPause(bool paused) {
    State().paused = paused;
}

} // namespace tv::audio
