/*
 * Stores the answer of a review call, after which isDone() gives callers true.
 */
#include "platform/services/review/ReviewOperation.h"

#include <utility>

namespace tv::services {

void ReviewOperation::complete(ReviewError error, std::shared_ptr<const ReviewInfo> result) {
    done_ = true;
    error_ = error;
    result_ = std::move(result);
}

} // namespace tv::services
