#pragma once

#include "platform/services/review/ReviewError.h"
#include "platform/services/review/ReviewInfo.h"

#include <memory>

namespace tv::services {

class InAppReviewService;

// One asynchronous call to the in-app review service. The caller polls isDone() frame by frame; once done,
// error() tells whether it went through and result() holds the flow ticket of a successful request (a
// launch has none).
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewError error() const { return error_; }
    std::shared_ptr<const ReviewInfo> result() const { return result_; }

private:
    friend class InAppReviewService;
    void complete(ReviewError error, std::shared_ptr<const ReviewInfo> result);

    bool done_ = false;
    ReviewError error_ = ReviewError::None;
    std::shared_ptr<const ReviewInfo> result_;
};

} // namespace tv::services
