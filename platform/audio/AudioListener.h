#pragma once

namespace tv::audio {

// The running engine's master audio output: a volume for every sound and a pause for all of them (sources
// keep their place while paused). State only; the headless program plays nothing.
class AudioListener {
public:
    static float volume();
    // Kept within 0..1; a value that is not a number is refused with an error.
    static void setVolume(float value);
    static bool pause();
    static void setPause(bool paused);
};

} // namespace tv::audio
