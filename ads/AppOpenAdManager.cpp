#include "ads/AppOpenAdManager.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace tv {
namespace {

bool AdsRemoved() {
    return tv::prefs::PlayerPrefs::GetInt("RemoveAds", 0) != 0;
}

} // namespace

void AppOpenAdManager::Awake() {
    Instance = core::Ref<AppOpenAdManager>(this);
}

void AppOpenAdManager::LoadAppOpenAd() {
    if (AdsRemoved()) {
        return;
    }
    core::Debug::Log("Loading the app open ad.");
}

// Without an app-open network no advert is ever held, so a show always finds nothing to show.
void AppOpenAdManager::ShowAppOpenAd() {
    if (AdsRemoved()) {
        return;
    }
    core::Debug::LogError("App open ad is not ready yet.");
}

} // namespace tv
