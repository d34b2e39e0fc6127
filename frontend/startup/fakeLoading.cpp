/*
 * Runs the screen between two scenes: it picks a background, swaps the banners, fills a bar and
 * then loads the scene whose name was left in the preferences. Requests for an interstitial arrive
 * through the preferences too, so the scene that asked need not still exist. `LoadingBar::Advance`
 * sets the order, with the adverts handled before the target is loaded.
 */
#include "frontend/startup/fakeLoading.h"

#include "ads/manager/AdHandler.h"
#include "frontend/startup/LoadingBar.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"

namespace tv {

using prefs::PlayerPrefs;

void fakeLoading::Awake() {
    const int n = GameConstants::loadingScreenNo + 1;
    GameConstants::loadingScreenNo = n;
    // A counter of 2 becomes 3, shows background 0 and is put back to 1. The next visit makes it 2
    // and shows background 1, so from then on the two alternate.
    if (n == 3) {
        showBackground(0);
        GameConstants::loadingScreenNo = 1;
    } else {
        showBackground(1);
    }
    if (fillBar) {
        fillBar->setFillAmount(0.0f);
    }
}

void fakeLoading::showBackground(int index) {
    // Visits both entries, so showing one also hides the other; an unassigned one is skipped.
    for (int i = 0; i < 2; ++i) {
        if (auto* background = BG[static_cast<std::size_t>(i)].get()) {
            background->SetActive(i == index);
        }
    }
}

void fakeLoading::Start() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->Hide_SmallBanner1Event();
        ads->ShowMediumBanner(services::AdPosition::BottomLeft);
    }
}

void fakeLoading::Update() {
    if (!fillBar) {
        return;
    }
    // The switch point of 0.85 is reached after about 4.25 seconds at 0.2 a second, which leaves
    // under a second before the bar is full.
    switch (LoadingBar::Advance(*fillBar, kFillPerSecond, kSwitchPoint, oneTime, single)) {
    case LoadingBar::Reached::MidPoint:
        switchAdverts();
        break;
    case LoadingBar::Reached::Full:
        loadTarget();
        GameConstants::sceneChanged = true;
        break;
    case LoadingBar::Reached::Nothing:
        break;
    }
}

void fakeLoading::switchAdverts() {
    auto* ads = core::FindObjectOfType<AdHandler>();
    if (ads == nullptr) {
        return; // a pending request waits for a scene-change screen that has an ad manager
    }
    // Only a pending request shows the interstitial; showing it also records a request to load
    // another.
    if (PlayerPrefs::GetInt(SceneHandOff::kShowIntersKey, 0) == SceneHandOff::AdRequestPending) {
        ads->showWaitInterstitial();
        PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
        PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, 1);
    }
    // The banner swap undoes what `Start` did, and happens whether or not an interstitial was
    // asked for.
    ads->HideMediumBannerEvent();
    ads->Show_SmallBanner1();
}

void fakeLoading::loadTarget() {
    const std::string target = PlayerPrefs::GetString(SceneHandOff::kSceneNameKey, "");
    // The name comes from stored text, so it is checked against the known scenes before it is
    // loaded.
    if (engine().scenes().has(target)) {
        core::SceneManager::LoadScene(target);
        return;
    }
    // Waiting on a scene that will never load would leave the player on this screen for good.
    core::Debug::LogError("Scene change: \"" + target + "\" is not a scene of the game; going to " +
                          kFallbackScene);
    core::SceneManager::LoadScene(kFallbackScene);
}

} // namespace tv
