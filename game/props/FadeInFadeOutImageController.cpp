/*
 * Drives the image's alpha through a routine that runs two Fade steppers with a hold between them.
 * Start makes the image transparent, and FadeInAndOut replaces any running sequence with a new
 * one. The routine and the steppers reach the image through the owner, so each has to allow for it
 * disappearing between frames.
 */
#include "game/props/FadeInFadeOutImageController.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"

namespace tv {

void FadeInFadeOutImageController::Start() {
    if (ui::Image* target = resolveImage()) {
        target->color = target->color.withAlpha(0.0f);
    }
}

void FadeInFadeOutImageController::FadeInAndOut() {
    // Two sequences at once would both write the alpha, so the old one ends first.
    StopAllCoroutines();
    // fadeSequence reads image->color without a test of its own, so the image must be resolved
    // before it starts.
    if (resolveImage() == nullptr) {
        core::Debug::LogWarning("FadeInFadeOutImageController: no image to fade on " + gameObject().name);
        return;
    }
    StartCoroutine(fadeSequence());
}

ui::Image* FadeInFadeOutImageController::resolveImage() {
    if (!image) {
        image = GetComponent<ui::Image>();
    }
    return image.get();
}

core::Routine FadeInFadeOutImageController::fadeSequence() {
    Fade in(0.0f, 1.0f, image->color);
    while (!in.step(*this)) {
        co_await core::WaitForNextFrame{};
    }
    co_await core::WaitForSeconds{displayTime};
    if (!image) {
        co_return;
    }
    // The colour is read afresh after the hold, so a tint changed during the hold is kept; one
    // changed during a fade is overwritten by the next step.
    Fade out(1.0f, 0.0f, image->color);
    while (!out.step(*this)) {
        co_await core::WaitForNextFrame{};
    }
}

bool FadeInFadeOutImageController::Fade::step(FadeInFadeOutImageController& owner) {
    ui::Image* target = owner.image.get();
    if (target == nullptr) {
        return true; // the image went away mid-fade: nothing left to fade
    }
    // With a duration of 1 s and frames of 0.25 s the alpha goes 0.25, 0.5, 0.75, 1, and a fifth
    // step reports the end. A duration of zero skips this branch and its division and lands on the
    // end alpha at once.
    if (elapsed < owner.fadeDuration) {
        elapsed += core::Time::deltaTime();
        const float t = core::Mathf::Clamp01(elapsed / owner.fadeDuration);
        target->color = colour.withAlpha(startAlpha + (endAlpha - startAlpha) * t);
        return false;
    }
    target->color = colour.withAlpha(endAlpha);
    return true;
}

} // namespace tv
