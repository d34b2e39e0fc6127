/*
 * Loads interstitial adverts through the loader shared by full-screen adverts and shows them with
 * no reward callback, so its viewer earns nothing by watching.
 */
#include "platform/services/ads/InterstitialAd.h"

namespace tv::services {

InterstitialAd::InterstitialAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy)
    : FullScreenAd(sdk, kKind, std::move(unitId), policy) {}

void InterstitialAd::Load(const std::string& unitId, const AdRequest& /*request*/, LoadCallback callback) {
    FullScreenAd::Load<InterstitialAd>(unitId, std::move(callback));
}

void InterstitialAd::Show() {
    present(nullptr);
}

} // namespace tv::services
