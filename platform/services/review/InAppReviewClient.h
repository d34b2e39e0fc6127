#pragma once

#include "platform/services/review/ReviewOperation.h"

#include <memory>

namespace tv::core {
class Engine;
}

namespace tv::services {

class InAppReviewService;

// The game's handle on the store's in-app review: ask for a review flow, then launch it with the ticket the
// request returned. Both calls answer asynchronously through the returned operation.
class InAppReviewClient {
public:
    explicit InAppReviewClient(core::Engine& engine);

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<const ReviewInfo>& info);

private:
    InAppReviewService& service_;
};

} // namespace tv::services
