#pragma once

#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

namespace tv::core {
class Component;
class Transform;
} // namespace tv::core

namespace tv::ui {
class Graphic;
class RectTransform;
} // namespace tv::ui

namespace tv::tween {

// Starts tweens on the running engine: a transform's local scale, a UI element's anchored position, a text's
// or image's alpha. Each runs on scaled time with the default ease unless its handle says otherwise. A
// duration that is negative or not a number, or an end value that is not a number, is refused with an error
// and gives an empty handle.
class Tweens {
public:
    static TweenHandle Scale(core::Transform& target, glm::vec3 endValue, float duration);
    static TweenHandle Scale(core::Transform& target, float endValue, float duration);
    static TweenHandle AnchorPos(ui::RectTransform& target, glm::vec2 endValue, float duration);
    // Only the colour's alpha moves; red, green and blue stay as they are at every step.
    static TweenHandle Fade(ui::Graphic& target, float endAlpha, float duration);

    // Stops every tween of `target`; with `complete` each jumps to its end and runs its callback first.
    static int Kill(const core::Component& target, bool complete = false);
    static int activeCount();
};

} // namespace tv::tween
