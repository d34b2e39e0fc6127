#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/review/ReviewOperation.h"
#include "platform/services/review/ReviewOutcome.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::services {

// The store's in-app review, simulated: a review flow is requested, then launched with the ticket the
// request returned. Both calls answer asynchronously: they complete after the frame's LateUpdate, at the
// earliest in the frame after the call, so callers wait for them frame by frame as on a phone. How each
// call answers is settable, so tests and the program can drive every path. Get it with
// engine.system<InAppReviewService>(); main thread only, as the store's client is.
class InAppReviewService final : public core::EngineSystem {
public:
    explicit InAppReviewService(core::Engine& engine);

    ReviewOutcome requestOutcome;
    ReviewOutcome launchOutcome;

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    // A launch without a ticket, or with one already launched or not issued here, completes with
    // InvalidRequest and shows nothing.
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<const ReviewInfo>& info);

    int requestCount() const { return requests_; }
    int launchCount() const { return launches_; }
    // Launches that reached the store's dialog.
    int dialogsShown() const { return dialogs_; }

    void AfterLateUpdate() override;

private:
    struct Pending {
        std::shared_ptr<ReviewOperation> operation;
        std::uint64_t dueFrame;
        ReviewError error;
        std::shared_ptr<const ReviewInfo> result;
        bool showsDialog;
    };

    void schedule(std::shared_ptr<ReviewOperation> operation, const ReviewOutcome& outcome, ReviewError error,
                  std::shared_ptr<const ReviewInfo> result, bool showsDialog);
    ReviewError checkTicket(const std::shared_ptr<const ReviewInfo>& info);

    core::Engine& engine_;
    std::vector<Pending> pending_;
    // Tickets issued and not yet launched; held by pointer so a ticket from another service never matches.
    std::vector<std::shared_ptr<const ReviewInfo>> unusedTickets_;
    std::uint64_t nextTicket_ = 1;
    int requests_ = 0;
    int launches_ = 0;
    int dialogs_ = 0;
};

} // namespace tv::services
