#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace tv::tween {
namespace {
// Frame times such as 0.02 s are not exact in binary; without this slack a tween of 0.5 s made of 25 such
// frames would end one frame late.
constexpr double kTolerance = 1e-6;
} // namespace

Tween::Tween(core::Ref<core::Component> target, Capture capture, Apply apply, float duration,
             std::uint64_t createdFrame)
    : target_(std::move(target)), targetId_(target_.get()), capture_(std::move(capture)),
      apply_(std::move(apply)), duration_(duration), createdFrame_(createdFrame) {}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (!active_) {
        return;
    }
    if (!target_) {
        active_ = false;
        return;
    }
    double step = static_cast<double>(ignoreTimeScale ? unscaledDelta : scaledDelta);
    if (!started_) {
        waited_ += step;
        if (waited_ + kTolerance < static_cast<double>(delay)) {
            return;
        }
        // The time past the delay counts towards the tween, so a delayed tween ends on time.
        step = std::max(0.0, waited_ - static_cast<double>(delay));
        started_ = true;
        capture_();
    }
    elapsed_ += step;
    if (elapsed_ + kTolerance >= static_cast<double>(duration_)) {
        finish();
        return;
    }
    apply_(Evaluate(ease, static_cast<float>(elapsed_ / static_cast<double>(duration_))), false);
}

void Tween::Kill(bool complete) {
    if (!active_) {
        return;
    }
    if (complete && target_) {
        finish();
        return;
    }
    active_ = false;
}

void Tween::finish() {
    active_ = false;
    apply_(1.0f, true);
    if (onComplete) {
        // The callback may start new tweens on the same target, so it runs last and on a copy.
        auto callback = std::move(onComplete);
        callback();
    }
}

} // namespace tv::tween
