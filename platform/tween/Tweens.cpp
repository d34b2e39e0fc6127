/*
 * Builds tweens from a pair of accessors for one property and hands them to the current engine's
 * TweenSystem. The methods that start tweens differ in the property they read and write; Start
 * does the checking and the interpolation for them.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <memory>

namespace tv::tween {
namespace {

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A tween of one value reached through `read` and `write`, which touch the target only while it lives.
template <class T, class Read, class Write>
TweenHandle Start(core::Component& target, T endValue, float duration, Read read, Write write) {
    // Zero passes: such a tween writes its end value on the first advance after any delay.
    if (!(duration >= 0.0f) || !std::isfinite(duration) || !Finite(endValue)) {
        core::Debug::LogError("Tween on " + target.gameObject().name +
                              ": needs a duration of zero or more seconds and an end value that is a number");
        return {};
    }
    core::Engine& engine = core::Engine::current();
    // Shared by both closures: capture fills it when the delay is over, and apply reads it from
    // then on.
    auto start = std::make_shared<T>();
    auto capture = [start, read] { *start = read(); };
    auto apply = [start, endValue, write](float progress, bool finished) {
        // From 1 to 3 at progress 0.75 this writes 1 + 2 * 0.75 = 2.5; a finished tween takes
        // endValue itself, free of rounding.
        write(finished ? endValue : *start + (endValue - *start) * progress);
    };
    // The frame number lets TweenSystem skip the tween for the rest of the frame it was made in.
    return engine.system<TweenSystem>().Add(std::make_shared<Tween>(
        core::Ref<core::Component>(target), capture, apply, duration, engine.frameTime().frameCount));
}

} // namespace

TweenHandle Tweens::Scale(core::Transform& target, glm::vec3 endValue, float duration) {
    // The closures can hold a raw pointer because Tween checks its Ref to the target before
    // calling them.
    core::Transform* at = &target;
    return Start(
        target, endValue, duration, [at] { return at->localScale(); },
        [at](glm::vec3 value) { at->setLocalScale(value); });
}

TweenHandle Tweens::Scale(core::Transform& target, float endValue, float duration) {
    return Scale(target, glm::vec3(endValue), duration);
}

TweenHandle Tweens::AnchorPos(ui::RectTransform& target, glm::vec2 endValue, float duration) {
    ui::RectTransform* at = &target;
    return Start(
        target, endValue, duration, [at] { return at->anchoredPosition; },
        [at](glm::vec2 value) { at->anchoredPosition = value; });
}

TweenHandle Tweens::Fade(ui::Graphic& target, float endAlpha, float duration) {
    ui::Graphic* at = &target;
    return Start(
        target, endAlpha, duration, [at] { return at->color.a; }, [at](float value) { at->color.a = value; });
}

int Tweens::Kill(const core::Component& target, bool complete) {
    return core::Engine::current().system<TweenSystem>().Kill(target, complete);
}

int Tweens::activeCount() {
    return core::Engine::current().system<TweenSystem>().activeCount();
}

} // namespace tv::tween
