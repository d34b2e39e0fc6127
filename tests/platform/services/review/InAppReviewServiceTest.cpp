/*
 * Checks the two-step review flow: RequestReviewFlow yields a ticket, and LaunchReviewFlow spends
 * it to show the dialog. Both return an operation that is polled with isDone() and finishes as
 * frames are stepped, after which it holds an error and, for a request, the ticket. Tests set
 * requestOutcome or launchOutcome before the call, then compare the operation and the service's
 * counters. A ticket works once, and only with the service that issued it.
 */
#include "platform/services/review/InAppReviewService.h"
#include "platform/core/objects/Behaviour.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tv::services {
namespace {

class InAppReviewServiceTest : public test::EngineFixture {
protected:
    InAppReviewService& service = engine.system<InAppReviewService>();

    // Relies on the default outcome, which is ready after one step. The engine moves on one frame,
    // so anything timed in frames should be started after this call.
    std::shared_ptr<const ReviewInfo> grantedTicket() {
        const auto request = service.RequestReviewFlow();
        step();
        return request->result();
    }
};

TEST_F(InAppReviewServiceTest, RequestAnswersAfterItsLatencyAndNeverInTheCallingFrame) {
    struct Case {
        int latencyFrames;
        int framesUntilDone;
    };
    // Latencies below one frame count as one, so 0 and -4 both finish on the first step. With 3,
    // the inner loop makes two steps, the request is still pending, and the third step completes
    // it.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{-4, 1}}) {
        SCOPED_TRACE(c.latencyFrames);
        service.requestOutcome.latencyFrames = c.latencyFrames;
        const auto request = service.RequestReviewFlow();
        for (int frame = 1; frame < c.framesUntilDone; ++frame) {
            step();
        }
        EXPECT_FALSE(request->isDone());
        step();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), ReviewError::None);
        EXPECT_TRUE(request->result());
    }
    EXPECT_EQ(service.requestCount(), 4);
}

// The store never answers inside the frame of the call, even when asked for no latency at all.
TEST_F(InAppReviewServiceTest, CallMadeDuringAFrameIsStillPendingAtItsEnd) {
    struct Requester : core::Behaviour {
        std::shared_ptr<ReviewOperation> request;
        void Start() override {
            auto& s = engine().system<InAppReviewService>();
            s.requestOutcome.latencyFrames = 0;
            request = s.RequestReviewFlow();
        }
    };
    auto& requester = make("Requester").AddComponent<Requester>();
    // This step runs Start, which makes the request. The frame already in progress must not count
    // towards the latency, so completion takes the next step.
    step();
    ASSERT_TRUE(requester.request);
    EXPECT_FALSE(requester.request->isDone());
    step();
    EXPECT_TRUE(requester.request->isDone());
}

TEST_F(InAppReviewServiceTest, RefusedRequestCarriesItsErrorAndNoTicket) {
    service.requestOutcome.error = ReviewError::ServiceUnavailable;
    const auto request = service.RequestReviewFlow();
    step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), ReviewError::ServiceUnavailable);
    // The ticket is null on failure, so a caller has to look at the error before launching.
    EXPECT_FALSE(request->result());
}

TEST_F(InAppReviewServiceTest, TicketLaunchesTheDialogOnceAndASecondLaunchIsRefused) {
    const auto ticket = grantedTicket();
    const auto first = service.LaunchReviewFlow(ticket);
    EXPECT_FALSE(first->isDone());
    step();
    ASSERT_TRUE(first->isDone());
    EXPECT_EQ(first->error(), ReviewError::None);
    // A launch never carries a ticket, so the empty result here does not mean failure; the error
    // alone tells.
    EXPECT_FALSE(first->result());

    test::LogCapture log;
    const auto again = service.LaunchReviewFlow(ticket);
    step();
    EXPECT_EQ(again->error(), ReviewError::InvalidRequest);
    EXPECT_TRUE(log.containsError("already used"));
    // The refused launch still counts as a launch, but not as a dialog: two calls, one dialog.
    EXPECT_EQ(service.launchCount(), 2);
    EXPECT_EQ(service.dialogsShown(), 1);
}

TEST_F(InAppReviewServiceTest, LaunchWithoutAValidTicketShowsNothing) {
    // A second engine has its own review service, so its ticket is genuine but belongs elsewhere.
    // It has to be stepped separately for its request to finish.
    core::Engine other{2};
    const auto foreignTicket = other.system<InAppReviewService>().RequestReviewFlow();
    other.Step(kFrame);
    ASSERT_TRUE(foreignTicket->result());

    test::LogCapture log;
    const auto missing = service.LaunchReviewFlow(nullptr);
    const auto foreign = service.LaunchReviewFlow(foreignTicket->result());
    step();
    EXPECT_EQ(missing->error(), ReviewError::InvalidRequest);
    EXPECT_EQ(foreign->error(), ReviewError::InvalidRequest);
    EXPECT_TRUE(log.containsError("without review flow information"));
    EXPECT_EQ(service.dialogsShown(), 0);
}

TEST_F(InAppReviewServiceTest, FailingLaunchReportsItsErrorAndShowsNoDialog) {
    // The outcome pairs the error with a latency of 2 frames, so the launch is still pending after
    // one step and reports Internal after the second.
    service.launchOutcome = ReviewOutcome{ReviewError::Internal, 2};
    // The step inside grantedTicket() runs before the launch begins and does not use up any of its
    // two frames.
    const auto launch = service.LaunchReviewFlow(grantedTicket());
    step();
    EXPECT_FALSE(launch->isDone());
    step();
    EXPECT_EQ(launch->error(), ReviewError::Internal);
    EXPECT_EQ(service.dialogsShown(), 0);
}

} // namespace
} // namespace tv::services
