/*
 * Turns each Initialize, Load and Show call into a queued Answer, which AfterLateUpdate runs once
 * its time and its frame have both come. The checks and the changes of state happen inside the
 * queued call, so initialized_ and loaded_ change when the answer runs and not when the method is
 * called. A show passes through the queue twice, once to start and once to end, with the
 * full-screen state of MobileAdsService held in between.
 */
#include "platform/services/placements/PlacementAdsService.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/services/device/Reachability.h"
#include "platform/services/sdk/AdInventory.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tv::services {

PlacementAdsService::PlacementAdsService(core::Engine& engine)
    : engine_(engine), inventory_(engine.system<AdInventory>()) {
    engine.system<Reachability>();
}

PlacementAdsService& PlacementAdsService::Current() {
    return core::Engine::current().system<PlacementAdsService>();
}

void PlacementAdsService::answer(double delay, const void* listener, std::function<void(bool)> call) {
    // A negative delay counts as zero. The frame bound holds even then: a Show called in frame 10
    // with no delay can't run before frame 11, so a listener isn't called from inside its own
    // request.
    answers_.push_back(Answer{engine_.frameTime().unscaledTime + std::max(delay, 0.0),
                              engine_.frameTime().frameCount + 1, listener, false, std::move(call)});
}

void PlacementAdsService::Initialize(const std::string& gameId, bool testMode,
                                     PlacementInitListener* listener) {
    // The game id and test flag are stored only when the answer runs, together with initialized_,
    // so the three change at once. An empty id leaves an earlier successful initialisation as it
    // was.
    answer(kInitializeSeconds, listener, [this, gameId, testMode, listener](bool reach) {
        if (gameId.empty()) {
            if (reach && listener != nullptr) {
                listener->OnInitializationFailed(PlacementInitError::InvalidArgument, "the game id is empty");
            }
            return;
        }
        gameId_ = gameId;
        testMode_ = testMode;
        initialized_ = true;
        if (reach && listener != nullptr) {
            listener->OnInitializationComplete();
        }
    });
}

void PlacementAdsService::Load(const std::string& placementId, PlacementLoadListener* listener) {
    const FillPolicy& policy = inventory_.PolicyFor(placementId);
    // Latency and fill are read at the call, whereas initialisation and the network are judged
    // when the answer runs. A Load made right after a valid Initialize can thus succeed if its
    // latency is at least 0.25 s, as the earlier answer runs first when both are due.
    answer(policy.latency, listener, [this, placementId, listener, fill = policy.fill](bool reach) {
        auto fail = [&](PlacementLoadError error, const char* message) {
            if (reach && listener != nullptr) {
                listener->OnAdFailedToLoad(placementId, error, message);
            }
        };
        // The first check that fails names the error: an empty placement id before initialisation
        // gives InitializeFailed, not InvalidArgument.
        if (!initialized_) {
            fail(PlacementLoadError::InitializeFailed, "the SDK is not initialised");
        } else if (placementId.empty()) {
            fail(PlacementLoadError::InvalidArgument, "the placement id is empty");
        } else if (!engine_.system<Reachability>().online()) {
            fail(PlacementLoadError::InternalError, "the network can't be reached");
        } else if (fill == FillPolicy::Fill::NoFill) {
            fail(PlacementLoadError::NoFill, "no advert to fill the placement");
        } else {
            // A set holds the id once, so two loads in a row still allow one show.
            loaded_.insert(placementId);
            if (reach && listener != nullptr) {
                listener->OnAdLoaded(placementId);
            }
        }
    });
}

void PlacementAdsService::Show(const std::string& placementId, PlacementShowListener* listener) {
    answer(0.0, listener, [this, placementId, listener](bool reach) {
        showPlacement(placementId, reach ? listener : nullptr);
    });
}

void PlacementAdsService::showPlacement(const std::string& placementId, PlacementShowListener* listener) {
    auto fail = [&](PlacementShowError error, const char* message) {
        if (listener != nullptr) {
            listener->OnShowFailure(placementId, error, message);
        }
    };
    const FillPolicy& policy = inventory_.PolicyFor(placementId);
    if (!initialized_) {
        fail(PlacementShowError::NotInitialized, "the SDK is not initialised");
        return;
    }
    if (!loaded_.contains(placementId)) {
        fail(PlacementShowError::NotReady, "the placement is not loaded");
        return;
    }
    // The load is used up before the failure check, so a show that fails in the video player also
    // needs a new load.
    loaded_.erase(placementId);
    if (policy.fill == FillPolicy::Fill::FailsToShow) {
        fail(PlacementShowError::VideoPlayerError, "the video player failed");
        return;
    }
    ++shows_;
    const bool watched = policy.viewer == FillPolicy::Viewer::Watches;
    const double onScreenFor = watched ? MobileAdsService::kWatchSeconds : MobileAdsService::kSkipSeconds;
    engine_.system<MobileAdsService>().BeginFullScreen("placement", placementId, onScreenFor);
    if (listener != nullptr) {
        listener->OnShowStart(placementId);
    }
    // Viewers other than Watches stay for kSkipSeconds; of these, Skips is reported as Skipped and
    // the rest as Unknown.
    const PlacementShowCompletion completion = watched ? PlacementShowCompletion::Completed
                                               : policy.viewer == FillPolicy::Viewer::Skips
                                                   ? PlacementShowCompletion::Skipped
                                                   : PlacementShowCompletion::Unknown;
    answer(onScreenFor, listener, [this, placementId, listener, completion](bool reach) {
        // Matches the BeginFullScreen above, so it runs even when the listener was forgotten, and
        // before the listener hears that the show is over.
        engine_.system<MobileAdsService>().EndFullScreen("placement", placementId);
        if (reach && listener != nullptr) {
            listener->OnShowComplete(placementId, completion);
        }
    });
}

void PlacementAdsService::Forget(const void* listener) {
    // The answers still run for their effect on the SDK (a loaded placement, the end of a show), without
    // reaching the listener.
    for (Answer& pending : answers_) {
        if (pending.listener == listener) {
            pending.forgotten = true;
        }
    }
}

void PlacementAdsService::AfterLateUpdate() {
    // The small margin absorbs rounding in the sum of time and delay: 0.1 + 0.2 comes out slightly
    // above 0.3 as a double and would otherwise miss a frame at exactly 0.3.
    const double now = engine_.frameTime().unscaledTime + 1e-9;
    const std::uint64_t frame = engine_.frameTime().frameCount;
    // Waiting answers go to the front and due ones to the back, each group in its order of issue.
    // Two answers due at 2.0 and 1.5 that ripen in the same frame therefore run in the order they
    // were asked for.
    auto due = std::stable_partition(answers_.begin(), answers_.end(),
                                     [&](const Answer& a) { return a.due > now || a.frame > frame; });
    // Due answers leave the queue before one of them runs, because a call may add to answers_, as
    // showPlacement does for the end of a show. Running them in place would invalidate the
    // iterators and move the running call's own captures.
    std::vector<Answer> ready(std::make_move_iterator(due), std::make_move_iterator(answers_.end()));
    answers_.erase(due, answers_.end());
    for (Answer& a : ready) {
        a.call(!a.forgotten);
    }
}

} // namespace tv::services
