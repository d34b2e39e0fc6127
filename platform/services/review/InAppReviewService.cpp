/*
 * A successful request issues a numbered ticket, a launch spends it, and both queue a Pending
 * entry that AfterLateUpdate completes when its frame comes. The error and the latency are settled
 * at the call, so changing requestOutcome or launchOutcome afterwards doesn't touch entries
 * already queued.
 */
#include "platform/services/review/InAppReviewService.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"

#include <algorithm>
#include <utility>

namespace tv::services {

InAppReviewService::InAppReviewService(core::Engine& engine) : engine_(engine) {}

std::shared_ptr<ReviewOperation> InAppReviewService::RequestReviewFlow() {
    ++requests_;
    auto operation = std::make_shared<ReviewOperation>();
    std::shared_ptr<const ReviewInfo> ticket;
    // A request set to fail issues no ticket: its operation completes with a null result and
    // nothing new can be launched.
    if (requestOutcome.error == ReviewError::None) {
        ticket = std::make_shared<const ReviewInfo>(nextTicket_++);
        unusedTickets_.push_back(ticket);
    }
    schedule(operation, requestOutcome, requestOutcome.error, std::move(ticket), false);
    return operation;
}

std::shared_ptr<ReviewOperation>
InAppReviewService::LaunchReviewFlow(const std::shared_ptr<const ReviewInfo>& info) {
    ++launches_;
    auto operation = std::make_shared<ReviewOperation>();
    // The ticket is checked and spent before launchOutcome counts. A bad ticket thus gives
    // InvalidRequest whatever the setting, and a launch that fails by the setting still uses up
    // its ticket, so another try needs a new request.
    ReviewError error = checkTicket(info);
    if (error == ReviewError::None) {
        error = launchOutcome.error;
    }
    schedule(operation, launchOutcome, error, nullptr, error == ReviewError::None);
    return operation;
}

// A ticket launches once, as the store's flow information does; a second launch with it would otherwise
// show the dialog twice for one request.
ReviewError InAppReviewService::checkTicket(const std::shared_ptr<const ReviewInfo>& info) {
    if (!info) {
        core::Debug::LogError("In-app review: launch without review flow information; nothing is shown.");
        return ReviewError::InvalidRequest;
    }
    const auto found = std::find(unusedTickets_.begin(), unusedTickets_.end(), info);
    if (found == unusedTickets_.end()) {
        core::Debug::LogError("In-app review: this review flow information was already used or never issued; "
                              "nothing is shown.");
        return ReviewError::InvalidRequest;
    }
    unusedTickets_.erase(found);
    return ReviewError::None;
}

void InAppReviewService::schedule(std::shared_ptr<ReviewOperation> operation, const ReviewOutcome& outcome,
                                  ReviewError error, std::shared_ptr<const ReviewInfo> result,
                                  bool showsDialog) {
    // At least one frame passes: a call in frame 10 is due in frame 11 with a latency of 0, and in
    // frame 13 with 3. Raising the value before the cast also keeps a negative latency from
    // becoming a huge unsigned one.
    const auto latency = static_cast<std::uint64_t>(std::max(outcome.latencyFrames, 1));
    pending_.push_back(Pending{std::move(operation), engine_.frameTime().frameCount + latency, error,
                               std::move(result), showsDialog});
}

void InAppReviewService::AfterLateUpdate() {
    const std::uint64_t frame = engine_.frameTime().frameCount;
    // Entries still waiting move to the front in their old order, and the due ones behind them
    // complete in the order of the calls.
    const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                           [frame](const Pending& p) { return p.dueFrame > frame; });
    for (auto it = due; it != pending_.end(); ++it) {
        // Counted on completion, so launchCount() can run ahead of dialogsShown() while a launch
        // is pending.
        if (it->showsDialog) {
            ++dialogs_;
        }
        it->operation->complete(it->error, std::move(it->result));
    }
    pending_.erase(due, pending_.end());
}

} // namespace tv::services
