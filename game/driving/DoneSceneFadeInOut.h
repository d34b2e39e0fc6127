#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/KeptComponent.h"
#include "platform/core/objects/Ref.h"

namespace tv::ui {
class Image;
} // namespace tv::ui

namespace tv {

// The driving scene's full-screen fader: each frame it eases the overlay image's colour toward clear
// (`toggleFade` true, then switches the image off once nearly clear) or toward black (`toggleFade` false), on
// scaled time. Scene references: `image`, the overlay object carrying the UI image; without an image it does
// nothing.
class DoneSceneFadeInOut : public core::Behaviour {
public:
    float fadeSpeed = 4.0f;
    float fadeSpeed2 = 0.01f;
    core::Ref<core::GameObject> image;
    // True: fade to clear; false: fade to black.
    bool toggleFade = false;
    bool sceneStarting = true;

    // Below this alpha a fade to clear snaps to clear and switches the image off.
    static constexpr float kClearEnough = 0.05f;

    void Awake() override;
    void Update() override;

private:
    ui::Image* overlay() const;
    void StartScene(ui::Image& overlayImage);
    void EndScene(ui::Image& overlayImage);
    void FadeToClear(ui::Image& overlayImage);
    void FadeToBlack(ui::Image& overlayImage);
    float fadeStep() const;

    mutable core::KeptComponent<ui::Image> overlay_;
};

} // namespace tv
