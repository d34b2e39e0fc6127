#include "ads/rating/rateUsManager.h"

#include "ads/rating/RateUsStatus.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/time/Time.h"

namespace tv {
void rateUsManager::Start() {
    // Once rated, copies stay in their scenes doing nothing rather than taking over.
    if (RateUsStatus::IsRated()) {
        return;
    }
    if (instance) {
        core::Destroy(&gameObject());
        return;
    }
    instance = this;
    core::DontDestroyOnLoad(&gameObject());
}

// Without a prompt to show, slowing the game and muting it would leave the player stuck with no way to
// close anything, so nothing happens then.
void rateUsManager::activeRateUs() {
    if (RateUsStatus::IsRated()) {
        return;
    }
    if (!rateUsObject) {
        core::Debug::LogWarning("rateUsManager: no rate-us prompt to open.");
        return;
    }
    rateUsObject->SetActive(true);
    core::Time::setTimeScale(RateUsStatus::kPromptTimeScale);
    audio::AudioListener::setVolume(0.0f);
}

} // namespace tv
