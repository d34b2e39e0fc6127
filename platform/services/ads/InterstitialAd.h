#pragma once

#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/FullScreenAd.h"

namespace tv::services {

// The first ad network's interstitial advert.
class InterstitialAd final : public FullScreenAd {
public:
    static constexpr const char* kKind = "interstitial";
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    InterstitialAd(MobileAdsService& sdk, std::string unitId, FillPolicy policy);

    // The callback runs on the main thread in a later frame, with the advert or the reason there is none.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void Show();
};

} // namespace tv::services
