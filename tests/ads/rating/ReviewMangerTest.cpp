/*
 * Steps an engine frame by frame and follows the component's review flow through the counters of
 * the in-app review service: request, launch, dialog. The service's outcomes are set before the
 * first step, because the request goes out in the component's first active frame. A refused
 * request or a failed launch must end the flow with no review info held.
 */
#include "ads/rating/ReviewManger.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/review/InAppReviewService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

class ReviewMangerTest : public test::EngineFixture {
protected:
    services::InAppReviewService& service = engine.system<services::InAppReviewService>();
};

TEST_F(ReviewMangerTest, RequestsOnItsFirstFrameThenLaunchesTheGrantedFlowOnce) {
    service.requestOutcome.latencyFrames = 3;
    auto& review = make("Review").AddComponent<ReviewManger>();
    EXPECT_EQ(service.requestCount(), 0);
    step();
    EXPECT_EQ(service.requestCount(), 1);
    EXPECT_TRUE(review._reviewManager);

    // The request went out in frame 1 and the latency of 3 covers frames 2 to 4, so the launch is
    // due in frame 5 and not before.
    step(3);
    EXPECT_EQ(service.launchCount(), 0);
    step();
    EXPECT_EQ(service.launchCount(), 1);
    EXPECT_TRUE(review._playReviewInfo);

    step(2);
    EXPECT_EQ(service.dialogsShown(), 1);
    EXPECT_FALSE(review._playReviewInfo);
    step(10);
    EXPECT_EQ(service.requestCount(), 1);
    EXPECT_EQ(service.launchCount(), 1);
}

TEST_F(ReviewMangerTest, RefusedRequestEndsWithoutALaunch) {
    service.requestOutcome.error = services::ReviewError::ServiceUnavailable;
    auto& review = make("Review").AddComponent<ReviewManger>();
    step(10);
    EXPECT_EQ(service.requestCount(), 1);
    EXPECT_EQ(service.launchCount(), 0);
    EXPECT_FALSE(review._playReviewInfo);
}

TEST_F(ReviewMangerTest, FailedLaunchEndsTheFlowAndWritesNothing) {
    service.launchOutcome.error = services::ReviewError::Internal;
    auto& review = make("Review").AddComponent<ReviewManger>();
    step(10);
    EXPECT_EQ(service.launchCount(), 1);
    EXPECT_EQ(service.dialogsShown(), 0);
    EXPECT_FALSE(review._playReviewInfo);
    // A stored RateUsStatus of 5 keeps rateUsManager's prompt shut, so a failed launch must not
    // leave this key behind.
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey("RateUsStatus"));
}

TEST_F(ReviewMangerTest, StartsOnTheFrameAfterItsObjectFirstBecomesActive) {
    auto& holder = make("Review");
    // Deactivated before the component is added, so the five steps pass without giving it a first
    // frame.
    holder.SetActive(false);
    holder.AddComponent<ReviewManger>();
    step(5);
    EXPECT_EQ(service.requestCount(), 0);
    holder.SetActive(true);
    step();
    EXPECT_EQ(service.requestCount(), 1);
}

} // namespace
} // namespace tv
