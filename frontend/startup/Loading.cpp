/*
 * Drives the start-up bar frame by frame and acts on what `LoadingBar::Advance` reports: advert
 * preparation on the way, then the next scene. The two flags passed to it hold the progress
 * between frames, so each action happens once.
 */
#include "frontend/startup/Loading.h"

#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/manager/AdHandler.h"
#include "frontend/startup/LoadingBar.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"

namespace tv {

void Loading::Awake() {
    if (fillBar) {
        fillBar->setFillAmount(0.0f);
    }
    GameConstants::sceneChanged = true;
}

void Loading::Update() {
    if (!fillBar) {
        return;
    }
    // At 0.2 a second the warm-up point of 0.75 comes after about 3.75 seconds, leaving the
    // adverts some time before the bar is full.
    switch (LoadingBar::Advance(*fillBar, kFillPerSecond, kWarmUpPoint, oneTime, single)) {
    case LoadingBar::Reached::MidPoint:
        warmUpAdverts();
        break;
    case LoadingBar::Reached::Full:
        core::SceneManager::LoadScene(kNextScene);
        GameConstants::sceneChanged = true;
        break;
    case LoadingBar::Reached::Nothing:
        break;
    }
}

void Loading::warmUpAdverts() {
    if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance.get()) {
        appOpen->LoadAppOpenAd();
    }
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->Show_SmallBanner1();
        ads->Show_SmallBanner2();
    }
    // Written even when neither advert object was found, so the request stays in the preferences.
    prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

} // namespace tv
