/*
 * Simulates a banner by queueing its outcomes on MobileAdsService rather than acting at once.
 * LoadAd and Click queue work that later raises the events, while Show, Hide and Destroy only
 * change flags. The service reads those flags through onScreen when it looks for banner changes.
 */
#include "platform/services/ads/BannerView.h"

#include "platform/services/ads/MobileAdsService.h"

namespace tv::services {
namespace {

constexpr std::int64_t kPaidMicros = 200;

} // namespace

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, AdSize size, AdPosition position) {
    MobileAdsService& sdk = MobileAdsService::Current();
    auto view = std::make_shared<BannerView>(sdk, unitId, size, position);
    sdk.Track(view);
    return view;
}

BannerView::BannerView(MobileAdsService& sdk, std::string unitId, AdSize size, AdPosition position)
    : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}

template <class Event, class... Args>
void BannerView::raise(double delay, const Event& event, const Args&... args) {
    // The task holds the view through self, which keeps the event it refers to, a member of that
    // view, alive. destroyed_ is tested when the task runs, so a Destroy after queueing still
    // silences it.
    sdk_.RunOnSdkThread(delay, [self = shared_from_this(), &event, args...] {
        if (!self->destroyed_) {
            event.Raise(args...);
        }
    });
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed_) {
        return;
    }
    const FillPolicy& policy = sdk_.PolicyFor(unitId_);
    if (const auto error = sdk_.LoadError(unitId_, policy)) {
        raise(error->code == AdError::kNetworkError ? 0.0 : policy.latency, OnBannerAdLoadFailed, *error);
        return;
    }
    // Queued before the events with the same due time, so handlers of OnBannerAdLoaded already
    // find filled_ set and the response in place.
    sdk_.RunOnMainThread(policy.latency, [self = shared_from_this()] {
        self->filled_ = true;
        self->response_ = self->sdk_.NextResponse(self->unitId_);
    });
    raise(policy.latency, OnBannerAdLoaded);
    raise(policy.latency, OnAdImpressionRecorded);
    raise(policy.latency, OnAdPaid, AdValue{kPaidMicros, "USD"});
}

void BannerView::Show() {
    visible_ = true;
}

void BannerView::Hide() {
    visible_ = false;
}

void BannerView::SetPosition(AdPosition position) {
    position_ = position;
}

void BannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
}

void BannerView::Click() {
    if (!onScreen()) {
        return;
    }
    raise(0.0, OnAdClicked);
    raise(0.0, OnAdFullScreenContentOpened);
    raise(MobileAdsService::kSkipSeconds, OnAdFullScreenContentClosed);
}

} // namespace tv::services
