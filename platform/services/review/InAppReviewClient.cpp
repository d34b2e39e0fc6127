/*
 * Passes both calls straight to the engine's InAppReviewService and returns its operations
 * unchanged; the client keeps no tickets or state beyond its reference to the service.
 */
#include "platform/services/review/InAppReviewClient.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/review/InAppReviewService.h"

namespace tv::services {

InAppReviewClient::InAppReviewClient(core::Engine& engine) : service_(engine.system<InAppReviewService>()) {}

std::shared_ptr<ReviewOperation> InAppReviewClient::RequestReviewFlow() {
    return service_.RequestReviewFlow();
}

std::shared_ptr<ReviewOperation>
InAppReviewClient::LaunchReviewFlow(const std::shared_ptr<const ReviewInfo>& info) {
    return service_.LaunchReviewFlow(info);
}

} // namespace tv::services
