/*
 * Forwards each setting to the tween through a weak pointer that is locked for the length of the
 * call. When the tween is gone, setters change nothing and still return the handle, so a chain
 * carries on.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/engine/Debug.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <utility>

namespace tv::tween {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = tween_.lock()) {
        tween->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // The negated comparison refuses NaN too.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        core::Debug::LogError("Tween: a delay must be zero or more seconds");
        return *this;
    }
    // Once started, the tween no longer reads its delay, so a late change is dropped.
    if (auto tween = tween_.lock(); tween && !tween->started()) {
        tween->delay = seconds;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (auto tween = tween_.lock()) {
        tween->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = tween_.lock()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto tween = tween_.lock()) {
        tween->Kill(complete);
    }
}

bool TweenHandle::IsActive() const {
    const auto tween = tween_.lock();
    return tween != nullptr && tween->active();
}

} // namespace tv::tween
