/*
 * Passes construction, loading and showing of a rewarded advert on to the shared full-screen base,
 * which gets this type's kind label and the reward callback.
 */
#include "platform/services/ads/RewardedAd.h"

namespace tv::services {

RewardedAd::RewardedAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy)
    : FullScreenAd(sdk, kKind, std::move(unitId), policy) {}

void RewardedAd::Load(const std::string& unitId, const AdRequest& /*request*/, LoadCallback callback) {
    FullScreenAd::Load<RewardedAd>(unitId, std::move(callback));
}

void RewardedAd::Show(std::function<void(const Reward&)> userEarnedReward) {
    present(std::move(userEarnedReward));
}

} // namespace tv::services
