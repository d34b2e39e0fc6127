/*
 * Queues timed work for the simulated ad SDK and runs it at the end of each frame, either on the
 * SDK thread or on the main one. Advert objects schedule their events here, and the main thread
 * waits while a batch of SDK work runs, so the two take turns. The service also counts open
 * full-screen adverts to pause and resume the game. After the due work it compares the banners on
 * screen with those last reported and tells the display listener what changed.
 */
#include "platform/services/ads/MobileAdsService.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/ads/AdPosition.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/device/Reachability.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tv::services {
namespace {

// "unit@Position": how a banner on screen is named on the timeline.
std::string BannerName(const BannerView& view) {
    return fmt::format("{}@{}", view.unitId(), ToString(view.position()));
}

// Whether `name` is the view's BannerName, read without making it.
bool IsBannerName(std::string_view name, const BannerView& view) {
    // The length test comes first, which keeps the index of the '@' in range. For unit "abc" at
    // Top the name must have 3 + 1 + 3 = 7 characters.
    const std::string_view unit = view.unitId();
    const std::string_view where = ToString(view.position());
    return name.size() == unit.size() + 1 + where.size() && name.starts_with(unit) &&
           name[unit.size()] == '@' && name.ends_with(where);
}

} // namespace

MobileAdsService::MobileAdsService(core::Engine& engine)
    : engine_(engine), executor_(engine.system<MainThreadExecutor>()),
      inventory_(engine.system<AdInventory>()) {
    engine.system<Reachability>();
}

MobileAdsService::~MobileAdsService() = default;

MobileAdsService& MobileAdsService::Current() {
    return core::Engine::current().system<MobileAdsService>();
}

void MobileAdsService::Initialize(std::function<void()> onComplete) {
    ++initializeCalls_;
    // Queued before the SDK task with the same due time, so initialized_ is already true when
    // onComplete runs and a load started there passes that test in LoadError.
    RunOnMainThread(kInitializeSeconds, [this] { initialized_ = true; });
    RunOnSdkThread(kInitializeSeconds, [this, onComplete = std::move(onComplete)]() mutable {
        executor_.ExecuteInUpdate(std::move(onComplete));
    });
}

void MobileAdsService::RunOnSdkThread(double delay, std::function<void()> task) {
    schedule(delay, true, std::move(task));
}

void MobileAdsService::RunOnMainThread(double delay, std::function<void()> task) {
    schedule(delay, false, std::move(task));
}

void MobileAdsService::schedule(double delay, bool onSdkThread, std::function<void()> task) {
    // A negative delay counts as zero. Work queued at 10.0 with a delay of 0.25 is due at 10.25,
    // and nextOrder_ settles ties in the order of queueing.
    work_.push_back(Work{engine_.frameTime().unscaledTime + std::max(delay, 0.0), nextOrder_++, onSdkThread,
                         std::move(task)});
}

// The first failing test decides, so an offline device gives a network error even for a unit
// without fill; loaders rely on that code to answer without latency. A FailsToShow unit passes
// here, since it fails only when shown.
std::optional<AdError> MobileAdsService::LoadError(const std::string& unitId,
                                                   const FillPolicy& policy) const {
    if (unitId.empty()) {
        return AdError{AdError::kInvalidRequest, "Invalid request: the ad unit id is empty."};
    }
    if (!initialized_) {
        return AdError{AdError::kInternalError, "The mobile ads SDK is not initialised yet."};
    }
    if (!engine_.system<Reachability>().online()) {
        return AdError{AdError::kNetworkError, "Network error: the device is offline."};
    }
    if (policy.fill == FillPolicy::Fill::NoFill) {
        return AdError{AdError::kNoFill, "No fill."};
    }
    return std::nullopt;
}

ResponseInfo MobileAdsService::NextResponse(const std::string& unitId) {
    return ResponseInfo{fmt::format("sim-{}", nextResponse_++), unitId};
}

void MobileAdsService::BeginFullScreen(std::string_view kind, const std::string& unitId, double onScreenFor) {
    Report(fmt::format("{} {} opened", kind, unitId));
    const double until = engine_.frameTime().unscaledTime + onScreenFor;
    // With another advert up, the later closing time wins: one lasting until 15.0 and a second
    // until 12.0 leave 15.0. With none up, the old value is stale and is replaced. Only the first
    // advert pauses the game.
    fullScreenUntil_ = fullScreenDepth_ > 0 ? std::max(fullScreenUntil_, until) : until;
    if (fullScreenDepth_++ == 0) {
        engine_.SetApplicationPaused(true);
    }
}

void MobileAdsService::EndFullScreen(std::string_view kind, const std::string& unitId) {
    Report(fmt::format("{} {} closed", kind, unitId));
    // Only the last advert to close resumes the game. An end without a matching begin leaves the
    // depth at zero.
    if (fullScreenDepth_ > 0 && --fullScreenDepth_ == 0) {
        engine_.SetApplicationPaused(false);
    }
}

double MobileAdsService::fullScreenSecondsLeft() const {
    // An advert closes at the end of a frame, so the frame time may already be past its closing
    // time; the result is then 0, not negative.
    return fullScreenShowing() ? std::max(fullScreenUntil_ - engine_.frameTime().unscaledTime, 0.0) : 0.0;
}

void MobileAdsService::Track(const std::shared_ptr<BannerView>& view) {
    // Destroyed views are dropped only here, when the next one is made. Until then they stay in
    // banners_, where onScreen keeps them out of the reports.
    std::erase_if(banners_, [](const std::shared_ptr<BannerView>& banner) { return banner->destroyed(); });
    banners_.push_back(view);
}

std::vector<std::string> MobileAdsService::VisibleBanners() const {
    std::vector<std::string> visible;
    for (const auto& view : banners_) {
        if (view->onScreen()) {
            visible.push_back(BannerName(*view));
        }
    }
    return visible;
}

void MobileAdsService::Report(std::string_view line) const {
    if (displayListener_) {
        displayListener_(line);
    }
}

void MobileAdsService::EndOfFrame() {
    // Due work goes first, so a banner filled in this frame is also reported in it.
    runDue();
    reportBannerChanges();
}

void MobileAdsService::runDue() {
    // Work that falls due while due work runs (a zero-delay follow-up) runs in the same pass.
    const double now = engine_.frameTime().unscaledTime + 1e-9;
    // The small margin in now lets work run on time when rounding puts its due time a hair past
    // the frame's.
    const auto waiting = [now](const Work& w) { return w.due > now; };
    for (;;) {
        // Most frames nothing is due: the partition, which takes a buffer of its own, is skipped then.
        if (std::all_of(work_.begin(), work_.end(), waiting)) {
            return;
        }
        // Due work leaves work_ before it runs, because a task may queue more and so grow the
        // vector. The next round of the loop picks up whatever is due by then.
        auto due = std::stable_partition(work_.begin(), work_.end(), waiting);
        std::vector<Work> ready(std::make_move_iterator(due), std::make_move_iterator(work_.end()));
        work_.erase(due, work_.end());
        std::sort(ready.begin(), ready.end(), [](const Work& a, const Work& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        std::vector<std::function<void()>> batch;
        for (Work& work : ready) {
            if (work.onSdkThread) {
                batch.push_back(std::move(work.task));
                continue;
            }
            // Main-thread work must wait for the SDK work ahead of it, so the batch is flushed
            // first. SDK tasks A and B, main task C and SDK task D run as A and B together, then
            // C, then D. The exchange leaves an empty batch to refill.
            thread_.RunAndWait(std::exchange(batch, {}));
            work.task();
        }
        thread_.RunAndWait(std::move(batch));
    }
}

bool MobileAdsService::bannersAsReported() const {
    // Counts the reported names matched so far; leftovers at the end mean that a banner has gone.
    std::size_t next = 0;
    for (const auto& view : banners_) {
        if (view->onScreen()) {
            if (next == reportedBanners_.size() || !IsBannerName(reportedBanners_[next], *view)) {
                return false;
            }
            ++next;
        }
    }
    return next == reportedBanners_.size();
}

void MobileAdsService::reportBannerChanges() {
    // Without a listener reportedBanners_ stays untouched, so one set later is told of banners
    // that came up in the meantime.
    if (!displayListener_ || bannersAsReported()) {
        return;
    }
    std::vector<std::string> visible = VisibleBanners();
    // Names include the position, so a banner moved from Top to Bottom gives two lines: its Bottom
    // name on screen, then its Top name off screen.
    for (const std::string& banner : visible) {
        if (std::find(reportedBanners_.begin(), reportedBanners_.end(), banner) == reportedBanners_.end()) {
            Report(fmt::format("banner {} on screen", banner));
        }
    }
    for (const std::string& banner : reportedBanners_) {
        if (std::find(visible.begin(), visible.end(), banner) == visible.end()) {
            Report(fmt::format("banner {} off screen", banner));
        }
    }
    // Replaced even when no line was written, as after a change of order alone, so that the next
    // frame's check matches again.
    reportedBanners_ = std::move(visible);
}

} // namespace tv::services
