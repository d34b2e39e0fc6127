/*
 * Sets the pending-request preference whenever the component is enabled, even when the scene has
 * no AdHandler to show the wait interstitial.
 */
#include "ads/fullscreen/showInterstitial.h"

#include "ads/manager/AdHandler.h"
#include "platform/core/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/SceneHandOff.h"

namespace tv {

void showInterstitial::OnEnable() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->showWaitInterstitial();
    }
    prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

} // namespace tv
