#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/time/Routine.h"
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
    // One fade from a start to an end alpha, stepped once per frame from the frame it starts in.
    struct Fade {
        float startAlpha;
        float endAlpha;
        core::Color colour; // the image's colour as the fade starts; only its alpha changes
        float elapsed = 0.0f;

        Fade(float start, float end, core::Color from) : startAlpha(start), endAlpha(end), colour(from) {}
        // True once the fade has landed on its end alpha.
        bool step(FadeInFadeOutImageController& owner);
    };

    // The image to fade: the scene's, else the one on this object.
    ui::Image* resolveImage();
    core::Routine fadeSequence();
};

} // namespace tv
