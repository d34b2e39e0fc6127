#pragma once

#include "platform/services/review/ReviewError.h"

namespace tv::services {

// How the in-app review service answers one kind of call: with which error, and how many frames later.
struct ReviewOutcome {
    ReviewError error = ReviewError::None;
    // Frames between the call and its completion; the store answers asynchronously, so at least the next
    // frame, and a large number keeps the call pending.
    int latencyFrames = 1;
};

} // namespace tv::services
