#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <deque>
#include <string>

namespace tv::audio {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// A sound emitter on an object: a clip with volume, pitch, looping and mute, played, paused and stopped by
// the game. State only: nothing is heard headless, but playback time runs (in real time, scaled by the
// pitch, held while the listener is paused) so a non-looping clip stops when its length is over, and every
// Play and one-shot is counted so tests can see that a sound happened.
class AudioSource final : public core::Behaviour {
public:
    struct OneShot {
        std::string clip;
        float volumeScale;
    };
    static constexpr std::size_t kRecentOneShots = 32;

    AudioClip clip;
    bool loop = false;
    bool mute = false;
    // Play the clip each time the source becomes active and enabled. Off unless the scene asks for it.
    bool playOnAwake = false;
    float spatialBlend = 0.0f;
    float maxDistance = 500.0f;
    float dopplerLevel = 1.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    std::string outputAudioMixerGroup;

    float volume() const { return volume_; }
    // Kept within 0..1.
    void setVolume(float value);
    float pitch() const { return pitch_; }
    // Kept within -3..3.
    void setPitch(float value);

    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }

    // Starts the clip from the beginning. A source that is switched off can't play (warning); without a
    // clip nothing happens.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever is playing, without touching `clip` or isPlaying.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

    int playCount() const { return playCount_; }
    int oneShotCount() const { return oneShotCount_; }
    // The latest one-shots, oldest first (at most kRecentOneShots).
    const std::deque<OneShot>& recentOneShots() const { return recentOneShots_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool canPlay(const char* what) const;
    bool listenerPaused() const;

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
    int oneShotCount_ = 0;
    std::deque<OneShot> recentOneShots_;
};

// Plays a referenced source; an empty reference (never set, or destroyed) is left alone.
inline void Play(const core::Ref<AudioSource>& source) {
    if (source) {
        source->Play();
    }
}

} // namespace tv::audio
