/*
 * Passes a rewarded interstitial's construction, loading and showing on to the shared full-screen
 * base.
 */
#include "platform/services/ads/RewardedInterstitialAd.h"

namespace tv::services {

RewardedInterstitialAd::RewardedInterstitialAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy)
    : FullScreenAd(sdk, kKind, std::move(unitId), policy) {}

// The request stays unnamed because its contents play no part here; the unit id and callback drive
// the load.
void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest& /*request*/,
                                  LoadCallback callback) {
    FullScreenAd::Load<RewardedInterstitialAd>(unitId, std::move(callback));
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> userEarnedReward) {
    present(std::move(userEarnedReward));
}

} // namespace tv::services
