#include "platform/tween/TweenSystem.h"

#include "platform/core/engine/Engine.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace tv::tween {

TweenHandle TweenSystem::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{tween};
    tweens_.push_back(std::move(tween));
    return handle;
}

int TweenSystem::Kill(const core::Component& target, bool complete) {
    int killed = 0;
    // Completing one tween may start another on the same target; that one is new and stays.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->active() && tween->target() == &target) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) { return tween->active(); }));
}

void TweenSystem::AfterUpdate(float deltaTime) {
    const core::FrameTime& clocks = engine_.frameTime();
    // Completion callbacks may add tweens while the pass runs; those were made this frame and wait.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->createdFrame() != clocks.frameCount) {
            tween->Advance(deltaTime, clocks.unscaledDeltaTime);
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return !tween->active(); });
}

} // namespace tv::tween
