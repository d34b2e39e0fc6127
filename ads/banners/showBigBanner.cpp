/*
 * Links a panel's events to the AdHandler found in the scene, which is looked up on each call;
 * without one, no advert call is made.
 */
#include "ads/banners/showBigBanner.h"

#include "ads/manager/AdHandler.h"
#include "platform/core/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/SceneHandOff.h"

namespace tv {

void showBigBanner::OnEnable() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        if (enableWithAD) {
            ads->showWaitInterstitial();
        }
        ads->ShowMediumBanner(services::AdPosition::BottomLeft);
    }
}

void showBigBanner::hideBigBanner() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->HideMediumBannerEvent();
    }
}

void showBigBanner::showInterstitial() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->showWaitInterstitial();
    }
    // Stored even when no handler was found, so the pending mark doesn't depend on the request
    // above.
    prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

} // namespace tv
