/*
 * Plays out one showing of a full-screen advert as work queued on MobileAdsService. present either
 * refuses, with a log line or a failure event, or pauses the game and queues the opening events,
 * the reward, the close event and the resume. Tasks with equal due times run in the order queued,
 * so the order of the calls matters.
 */
#include "platform/services/ads/FullScreenAd.h"

#include "platform/core/engine/Debug.h"

#include <fmt/format.h>

namespace tv::services {
namespace {

// What one impression of a simulated advert earns, in micro-units.
constexpr std::int64_t kPaidMicros = 1500;

} // namespace

FullScreenAd::FullScreenAd(MobileAdsService& sdk, std::string_view kind, std::string unitId,
                           FillPolicy policy)
    : sdk_(sdk), kind_(kind), unitId_(std::move(unitId)), policy_(policy),
      response_(sdk.NextResponse(unitId_)) {}

template <class Event, class... Args> void FullScreenAd::raise(const Event& event, const Args&... args) {
    // Destroying the advert cancels whatever it had yet to report.
    sdk_.RunOnSdkThread(0.0, [self = shared_from_this(), &event, args...] {
        if (!self->destroyed_) {
            event.Raise(args...);
        }
    });
}

void FullScreenAd::present(std::function<void(const Reward&)> onReward) {
    if (destroyed_) {
        // Logged rather than raised, since raise drops the events of a destroyed advert.
        core::Debug::LogError(
            fmt::format("Ad SDK: the {} of {} was destroyed; it can't be shown", kind_, unitId_));
        return;
    }
    if (shown_) {
        raise(OnAdFullScreenContentFailed,
              AdError{AdError::kAdAlreadyUsed, "The ad has already been shown."});
        return;
    }
    // Set before the fill policy is read, so an advert that fails to show is used up too: a second
    // attempt reports kAdAlreadyUsed.
    shown_ = true;
    if (policy_.fill == FillPolicy::Fill::FailsToShow) {
        raise(OnAdFullScreenContentFailed, AdError{AdError::kShowFailed, "The ad failed to show."});
        return;
    }
    auto self = shared_from_this();
    onScreen_ = true;
    const bool watched = policy_.viewer == FillPolicy::Viewer::Watches;
    const double onScreenFor = watched ? MobileAdsService::kWatchSeconds : MobileAdsService::kSkipSeconds;
    sdk_.BeginFullScreen(kind_, unitId_, onScreenFor);
    raise(OnAdImpressionRecorded);
    raise(OnAdFullScreenContentOpened);
    raise(OnAdPaid, AdValue{kPaidMicros, "USD"});
    if (watched && onReward) {
        // Queued ahead of the close event, so the reward comes first. A watched advert opened at
        // 10.0 rewards and closes at 15.0; a skipped one closes at 11.0 without a reward.
        sdk_.RunOnSdkThread(onScreenFor, [self, onReward = std::move(onReward)] {
            if (!self->destroyed_) {
                onReward(Reward{"coins", 1.0});
            }
        });
    }
    sdk_.RunOnSdkThread(onScreenFor, [self] {
        if (!self->destroyed_) {
            self->OnAdFullScreenContentClosed.Raise();
        }
    });
    // Runs even if the advert was destroyed while up, because the pause from BeginFullScreen must
    // still be undone. Queued last, it follows the close handlers.
    sdk_.RunOnMainThread(onScreenFor, [self] {
        self->onScreen_ = false;
        self->sdk_.EndFullScreen(self->kind_, self->unitId_);
    });
}

void FullScreenAd::Click() {
    if (onScreen_) {
        raise(OnAdClicked);
    }
}

} // namespace tv::services
