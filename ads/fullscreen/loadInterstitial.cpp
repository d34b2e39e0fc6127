/*
 * Polls the stored request each frame and counts scaled time only while it is pending and
 * unserved.
 */
#include "ads/fullscreen/loadInterstitial.h"

#include "ads/manager/AdHandler.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/SceneHandOff.h"

namespace tv {

void loadInterstitial::Update() {
    if (prefs::PlayerPrefs::GetInt(SceneHandOff::kLoadInterstitialKey, 0) != SceneHandOff::AdRequestPending) {
        check = false;
        return;
    }
    if (check) {
        return;
    }
    count += core::Time::deltaTime();
    // Frame times are summed, so the reload lands on the first frame at or past the delay: with
    // 0.5 s frames, the seventh, at 3.5 s.
    if (count >= kReloadDelay) {
        intLoaded = true;
        if (auto* ads = core::FindObjectOfType<AdHandler>()) {
            ads->LoadInterstitialAd();
        }
        check = true;
        count = 0.0f;
        prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, 0);
    }
}

} // namespace tv
