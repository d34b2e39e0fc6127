#pragma once

#include "platform/core/engine/EngineSystem.h"

namespace tv::core {
class Engine;
}

namespace tv::audio {

// One engine's master audio output: its volume and whether it is paused. Read through AudioListener.
class AudioListenerState final : public core::EngineSystem {
public:
    explicit AudioListenerState(core::Engine& /*engine*/) {}

    float volume = 1.0f;
    bool paused = false;
};

} // namespace tv::audio
