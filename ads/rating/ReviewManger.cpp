#include "ads/rating/ReviewManger.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/review/ReviewError.h"

namespace tv {
namespace {

core::WaitUntil done(const std::shared_ptr<services::ReviewOperation>& operation) {
    return core::WaitUntil{[operation] { return operation->isDone(); }};
}

} // namespace

void ReviewManger::Start() {
    StartCoroutine(requestReview());
}

// A refused request ends the review quietly: the store decides whether to ask, and the player sees nothing.
// The launch's answer is not looked at either, since the store never says whether the player reviewed.
core::Routine ReviewManger::requestReview() {
    _reviewManager = std::make_unique<services::InAppReviewClient>(engine());
    const auto request = _reviewManager->RequestReviewFlow();
    co_await done(request);
    if (request->error() != services::ReviewError::None) {
        co_return;
    }
    _playReviewInfo = request->result();
    const auto launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
    co_await done(launch);
    _playReviewInfo.reset();
}

} // namespace tv
