#pragma once

#include "platform/core/objects/Component.h"
#include "platform/core/objects/Ref.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace tv::tween {

// One running tween: a value of a target component that moves from where it stands when the tween starts
// (after its delay) to an end value over a duration, shaped by an ease. Owned by the TweenSystem; game code
// holds a TweenHandle. A tween whose target is destroyed stops silently, without its completion callback.
class Tween {
public:
    // Reads the target's value as the start of the tween.
    using Capture = std::function<void()>;
    // Writes the value for an eased progress; `finished` asks for the end value exactly.
    using Apply = std::function<void(float easedProgress, bool finished)>;

    Tween(core::Ref<core::Component> target, Capture capture, Apply apply, float duration,
          std::uint64_t createdFrame);

    Ease ease = kDefaultEase;
    float delay = 0.0f;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;

    // Moves the tween on by this frame's time (scaled or not, as it was set up).
    void Advance(float scaledDelta, float unscaledDelta);
    // Stops the tween; with `complete` it first jumps to its end and runs its completion callback.
    void Kill(bool complete);

    bool active() const { return active_; }
    bool started() const { return started_; }
    const core::Component* target() const { return targetId_; }
    std::uint64_t createdFrame() const { return createdFrame_; }

private:
    void finish();

    core::Ref<core::Component> target_;
    const core::Component* targetId_;
    Capture capture_;
    Apply apply_;
    float duration_;
    std::uint64_t createdFrame_;
    double waited_ = 0.0;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool active_ = true;
};

} // namespace tv::tween
