#pragma once

#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/FullScreenAd.h"

namespace tv::services {

// The first ad network's rewarded-interstitial advert: shown with a reward callback, which the SDK runs on
// its own thread when the viewer has watched to the end.
class RewardedInterstitialAd final : public FullScreenAd {
public:
    static constexpr const char* kKind = "rewarded-interstitial";
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

    RewardedInterstitialAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy);

    // The callback runs on the main thread in a later frame, with the advert or the reason there is none.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void Show(std::function<void(const Reward&)> userEarnedReward);
};

} // namespace tv::services
