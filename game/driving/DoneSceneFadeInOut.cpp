/*
 * Each frame moves the overlay a fraction of the way from its present colour to the target, so a
 * fade slows as it nears the end and can turn round midway without a jump.
 */
#include "game/driving/DoneSceneFadeInOut.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/time/Time.h"
#include "platform/ui/Image.h"

namespace tv {

void DoneSceneFadeInOut::Awake() {
    if (ui::Image* overlayImage = overlay()) {
        overlayImage->color = overlayImage->color.withAlpha(0.0f);
    }
}

void DoneSceneFadeInOut::Update() {
    ui::Image* overlayImage = overlay();
    if (overlayImage == nullptr) {
        return;
    }
    if (toggleFade) {
        StartScene(*overlayImage);
    } else {
        EndScene(*overlayImage);
    }
}

ui::Image* DoneSceneFadeInOut::overlay() const {
    return overlay_.Of(image.get());
}

void DoneSceneFadeInOut::StartScene(ui::Image& overlayImage) {
    FadeToClear(overlayImage);
    // The easing only approaches clear, so this snap is what ends the fade.
    if (overlayImage.color.a <= kClearEnough) {
        overlayImage.color = core::Color::clear();
        overlayImage.setEnabled(false);
        sceneStarting = false;
    }
}

void DoneSceneFadeInOut::EndScene(ui::Image& overlayImage) {
    // A finished fade to clear left the image disabled, so it has to be enabled before darkening
    // can show.
    overlayImage.setEnabled(true);
    FadeToBlack(overlayImage);
}

void DoneSceneFadeInOut::FadeToClear(ui::Image& overlayImage) {
    image->SetActive(true);
    overlayImage.color = core::Color::Lerp(overlayImage.color, core::Color::clear(), fadeStep());
}

void DoneSceneFadeInOut::FadeToBlack(ui::Image& overlayImage) {
    overlayImage.color = core::Color::Lerp(overlayImage.color, core::Color::black(), fadeStep());
}

float DoneSceneFadeInOut::fadeStep() const {
    // With the defaults, a frame of 0.02 s gives 4 * 0.02 * 0.01 = 0.0008.
    return core::Mathf::Clamp01(fadeSpeed * core::Time::deltaTime() * fadeSpeed2);
}

} // namespace tv
