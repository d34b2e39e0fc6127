#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace tv {

// Fades a UI image in, holds it, and fades it out again, on scaled time. Scene references: `image` (left
// empty, the image on the same object is used); `FadeInAndOut` is for a scene button or event to call.
class FadeInFadeOutImageController : public core::Behaviour {
public:
    core::Ref<ui::Image> image;
    float fadeDuration = 1.0f;
    float displayTime = 2.0f;

    void Start() override;

    // Cuts any sequence already running and starts again from alpha 0 with the image's current colour.
    void FadeInAndOut();

private:
    core::Routine fadeSequence();
    core::Routine fade(float startAlpha, float endAlpha);
};

} // namespace tv
