#pragma once

#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace tv::tween {

class Tween;

// Game code's hold on a tween, for setting it up in a chain right after it is made and for stopping it
// later. Once the tween has ended the handle does nothing, so keeping one around is always safe.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before the tween starts; only before it has started. Negative delays are refused.
    TweenHandle& SetDelay(float seconds);
    // True: the tween runs on real time and goes on while the time scale is 0.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    // Runs once when the tween reaches its end (not when it is killed without completing).
    TweenHandle& OnComplete(std::function<void()> callback);

    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::weak_ptr<Tween> tween_;
};

} // namespace tv::tween
