#pragma once

#include "platform/services/ads/AdError.h"
#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdPosition.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/AdValue.h"
#include "platform/services/ads/ResponseInfo.h"
#include "platform/services/sdk/FillPolicy.h"

#include <memory>
#include <string>

namespace tv::services {

class MobileAdsService;

// A banner or medium-rectangle view of the first ad network: made for one ad unit with a size and a screen
// position, loaded with a request, then shown, hidden and moved. A new view is shown until it is hidden. Its
// events are raised on the SDK's thread. A destroyed view is off the screen for good and raises nothing more.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // Made on the main thread of the running engine.
    static std::shared_ptr<BannerView> Create(const std::string& unitId, AdSize size, AdPosition position);
    BannerView(MobileAdsService& sdk, std::string unitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> OnBannerAdLoaded;
    AdEvent<AdError> OnBannerAdLoadFailed;
    AdEvent<AdValue> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void Destroy();
    // The advert's response information, empty until one has loaded.
    const ResponseInfo* GetResponseInfo() const { return filled_ ? &response_ : nullptr; }

    // The viewer taps the banner: it opens its landing page, which the viewer closes a moment later.
    void Click();

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const { return visible_ && !destroyed_; }
    bool filled() const { return filled_; }
    bool destroyed() const { return destroyed_; }
    // Shown and holding an advert: what the player sees.
    bool onScreen() const { return visible() && filled_; }

private:
    template <class Event, class... Args> void raise(double delay, const Event& event, const Args&... args);

    MobileAdsService& sdk_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo response_;
    bool visible_ = true;
    bool filled_ = false;
    bool destroyed_ = false;
};

} // namespace tv::services
