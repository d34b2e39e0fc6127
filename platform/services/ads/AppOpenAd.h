#pragma once

#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/FullScreenAd.h"

namespace tv::services {

// The first ad network's app-open advert.
class AppOpenAd final : public FullScreenAd {
public:
    static constexpr const char* kKind = "app-open";
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    AppOpenAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy);

    // The callback runs on the main thread in a later frame, with the advert or the reason there is none.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void Show();
};

} // namespace tv::services
