#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/services/review/InAppReviewClient.h"
#include "platform/services/review/ReviewInfo.h"

#include <memory>

namespace tv {

// Hands the player to the store's in-app review on its first frame: requests a review flow and, when the
// store grants one, launches it. Runs once per start.
class ReviewManger : public core::Behaviour {
public:
    // The store's review client, made when the review starts.
    std::unique_ptr<services::InAppReviewClient> _reviewManager;
    // The flow granted by the store, held only while it is being launched.
    std::shared_ptr<const services::ReviewInfo> _playReviewInfo;

    void Start() override;

private:
    core::Routine requestReview();
};

} // namespace tv
