#pragma once

#include "ads/manager/AdsLoadingStatus.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/services/ads/AdPosition.h"

#include <atomic>
#include <functional>

namespace tv {

// The ad service as screens and the driving scene see it: find the one live AdHandler in the scene and call
// its operations. The ad manager is its only real implementation; tests use a fake.
class AdHandler : public core::Behaviour {
public:
    // The reward callback of the callback-style rewarded operations.
    using RewardUserDelegate = std::function<void()>;
    using AfterLoading = std::function<void()>;

    bool EnableTestModeAds = false;
    // Copied to AdsManager::Logs when the ad manager is created.
    bool DisableDebugLogs = true;

    // One load state per ad kind, shared by the whole process. Atomic because the ad SDK's load callbacks may
    // report on their own threads.
    static inline std::atomic<AdsLoadingStatus> rAdStatus{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> riAdStatus{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> iAdStatus{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> smallBannerStatus{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> small2ndBannerStatus{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> mediumBannerStatus{AdsLoadingStatus::NotLoaded};

    // The interstitial's wait overlay, set in the scene.
    core::Ref<core::GameObject> Loading;

    // The operations, one row each in AdHandlerOperations.def.
#define TV_AD_OPERATION(result, name, ...) virtual result name(__VA_ARGS__) = 0;
#include "ads/manager/AdHandlerOperations.def"
#undef TV_AD_OPERATION

    // Alternates between the two rewarded kinds: a rewarded video first, then a rewarded interstitial, and so
    // on, whether or not an advert is shown.
    void ShowRewardedAdsBoth(RewardUserDelegate _delegate);
    // The same alternation with this object's own reward, so a scene button can ask for a rewarded advert.
    void ShowRewardVideo();
    void GiveReward();

private:
    // Which rewarded kind the alternation shows next: 0 the rewarded video, 1 the rewarded interstitial.
    int a = 0;
};

} // namespace tv
