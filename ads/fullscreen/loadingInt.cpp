/*
 * Keeps the wait overlay up for a fixed delay, then deactivates it, and that deactivation triggers
 * the interstitial through OnDisable.
 */
#include "ads/fullscreen/loadingInt.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

namespace tv {

void loadingInt::OnEnable() {
    StartCoroutine(hideAfterWait());
}

core::Routine loadingInt::hideAfterWait() {
    // Real time keeps the wait running even when the time scale is zero.
    co_await core::WaitForSecondsRealtime{kWaitSeconds};
    gameObject().SetActive(false);
}

void loadingInt::OnDisable() {
    if (!aDs) {
        core::Debug::LogError("Interstitial overlay: no ad manager is set; nothing is shown");
        return;
    }
    aDs->ShowInterstitialAd();
}

} // namespace tv
