#pragma once

#include "platform/services/ads/AdError.h"
#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdValue.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/services/ads/ResponseInfo.h"
#include "platform/services/ads/Reward.h"
#include "platform/services/sdk/FillPolicy.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tv::services {

// What the first ad network's full-screen adverts share: an advert loaded for one ad unit, shown once, with
// its life-cycle events raised on the SDK's thread. Once shown, or destroyed, it can't be shown again; a
// destroyed advert raises nothing more and answers every test as "can't show".
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(MobileAdsService& sdk, std::string_view kind, std::string unitId, FillPolicy policy);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdEvent<AdValue> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<AdError> OnAdFullScreenContentFailed;

    bool CanShowAd() const { return !destroyed_ && !shown_; }
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const std::string& unitId() const { return unitId_; }

    // The viewer taps the advert while it is on screen.
    void Click();

protected:
    // Shows the advert; `onReward` runs on the SDK thread when a viewer who watches reaches the end.
    void present(std::function<void(const Reward&)> onReward);

    // Loads one advert of type Ad for `unitId`; `done` runs on the main thread in a later frame with the
    // advert or the reason there is none.
    template <class Ad>
    static void Load(const std::string& unitId,
                     std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done);

private:
    template <class Event, class... Args> void raise(const Event& event, const Args&... args);

    MobileAdsService& sdk_;
    std::string kind_;
    std::string unitId_;
    FillPolicy policy_;
    ResponseInfo response_;
    bool shown_ = false;
    bool onScreen_ = false;
    bool destroyed_ = false;
};

template <class Ad>
void FullScreenAd::Load(const std::string& unitId,
                        std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done) {
    MobileAdsService& sdk = MobileAdsService::Current();
    const FillPolicy policy = sdk.PolicyFor(unitId);
    std::optional<AdError> error = sdk.LoadError(unitId, policy);
    std::shared_ptr<Ad> ad = error ? nullptr : std::make_shared<Ad>(sdk, unitId, policy);
    MainThreadExecutor* executor = &sdk.executor();
    // An offline device finds out at once; a request on the network takes the unit's latency.
    sdk.RunOnSdkThread(
        error && error->code == AdError::kNetworkError ? 0.0 : policy.latency,
        [&sdk, executor, unitId, ad = std::move(ad), error = std::move(error),
         done = std::move(done)]() mutable {
            executor->ExecuteInUpdate([&sdk, unitId, ad = std::move(ad), error = std::move(error),
                                       done = std::move(done)]() mutable {
                sdk.Report(fmt::format("{} {} {}", Ad::kKind, unitId,
                                       error ? "failed to load: " + error->message : std::string("loaded")));
                done(std::move(ad), std::move(error));
            });
        });
}

} // namespace tv::services
