/*
 * Models playback with two flags and a clock: Play, Pause, UnPause and Stop set the flags, and
 * Update advances the clock, then wraps or stops the clip at its end. Disabling the source stops
 * it, so it loses its place, unlike a pause. One-shots are only counted and recorded; they never
 * touch the clock.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListenerState.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/time/Time.h"

#include <algorithm>
#include <cmath>

namespace tv::audio {

void AudioSource::setVolume(float value) {
    if (std::isnan(value)) {
        core::Debug::LogError("AudioSource '" + name() + "': volume is not a number; left as it was");
        return;
    }
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::setPitch(float value) {
    if (std::isnan(value)) {
        core::Debug::LogError("AudioSource '" + name() + "': pitch is not a number; left as it was");
        return;
    }
    pitch_ = std::clamp(value, -3.0f, 3.0f);
}

bool AudioSource::canPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        core::Debug::LogWarning("AudioSource '" + name() + "': can't " + what +
                                " on a disabled audio source");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    // The clip is tested first, so a disabled source without one gives no warning. Calling this
    // while playing restarts the clip and counts again.
    if (clip.empty() || !canPlay("play")) {
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (playing_) {
        // playing_ stays set, so UnPause resumes from the same time_.
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.empty()) {
        core::Debug::LogWarning("AudioSource '" + name() + "': PlayOneShot was called without a clip");
        return;
    }
    if (!canPlay("play a one-shot")) {
        return;
    }
    ++oneShotCount_;
    // A NaN scale is recorded as 0; other values are kept unclamped.
    recentOneShots_.push_back({oneShot.name, std::isnan(volumeScale) ? 0.0f : volumeScale});
    if (recentOneShots_.size() > kRecentOneShots) {
        recentOneShots_.pop_front();
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::listenerPaused() const {
    const auto* listener = engine().findSystem<AudioListenerState>();
    return listener != nullptr && listener->paused;
}

void AudioSource::Update() {
    if (!playing_ || paused_ || listenerPaused()) {
        return;
    }
    // The sign of the pitch is dropped: at -2, half a real second adds one second. At 0 the clock
    // stands still.
    time_ += core::Time::unscaledDeltaTime() * std::abs(pitch_);
    if (clip.length <= 0.0f) {
        // A clip of unknown length counts as a blip: it has been heard once a frame has passed.
        if (loop) {
            time_ = 0.0f;
        } else {
            Stop();
        }
        return;
    }
    if (time_ >= clip.length) {
        if (loop) {
            // Keeps the overshoot, so 2.3 s in a 2 s clip continues at 0.3, even after a frame
            // that spans several loops.
            time_ = std::fmod(time_, clip.length);
        } else {
            Stop();
        }
    }
}

} // namespace tv::audio
