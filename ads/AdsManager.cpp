#include "ads/AdsManager.h"

#include "ads/AppOpenAdManager.h"
#include "platform/core/Engine.h"

#include <utility>

namespace tv {

AdsManager* AdsManager::instance() {
    // Without a running engine there is no scene to search, so the cached value is returned as it
    // is. A search that finds nothing leaves the cache empty, and the next call searches again.
    if (!_instance && core::Engine::currentOrNull() != nullptr) {
        _instance = core::Ref<AdsManager>(core::FindObjectOfType<AdsManager>());
        if (_instance) {
            core::DontDestroyOnLoad(&_instance->gameObject());
        }
    }
    return _instance.get();
}

void AdsManager::ShowRewardedVideo(std::function<void()> Success, std::function<void()> Fail) {
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (IsRewardedAdReady()) {
        ShowRewardedVideo(storedSuccess());
    } else if (IsRewardedInterstitialAdReady()) {
        ShowRewardedInterstitialAd(storedSuccess());
    }
}

AdHandler::RewardUserDelegate AdsManager::storedSuccess() {
    // A later request replaces the stored actions before this advert pays out, and the manager may be gone
    // by then: the reward read at that moment is the one that runs.
    return [self = core::Ref<AdsManager>(this)] {
        if (self && self->successAction) {
            self->successAction();
        }
    };
}

void AdsManager::ResetForTests() {
    for (auto* status : {&rAdStatus, &riAdStatus, &iAdStatus, &smallBannerStatus, &small2ndBannerStatus,
                         &mediumBannerStatus}) {
        status->store(AdsLoadingStatus::NotLoaded);
    }
    Logs = false;
    _instance.reset();
    AppOpenAdManager::Instance.reset();
}

} // namespace tv
