/*
 * Loads app-open adverts through the loader shared by full-screen adverts and shows them with no
 * reward callback, so watching one grants nothing.
 */
#include "platform/services/ads/AppOpenAd.h"

namespace tv::services {

AppOpenAd::AppOpenAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy)
    : FullScreenAd(sdk, kKind, std::move(unitId), policy) {}

void AppOpenAd::Load(const std::string& unitId, const AdRequest& /*request*/, LoadCallback callback) {
    FullScreenAd::Load<AppOpenAd>(unitId, std::move(callback));
}

void AppOpenAd::Show() {
    present(nullptr);
}

} // namespace tv::services
