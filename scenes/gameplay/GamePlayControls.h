#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

#include <string>

namespace tv::ui {
class Button;
class PointerHold;
} // namespace tv::ui

namespace tv {
class GamePlayManager;
} // namespace tv

namespace tv::scenes {

// The driving scene's touch controls, bound to its manager: the stick the character walks with, on the
// on-foot canvas, and the car package's drive controls on the driving canvas (gas, brake, hand brake, nitro,
// the left and right buttons and the steering wheel, of which the chosen control scheme shows its own), with
// the speedometer and the get-out and preset buttons.
class GamePlayControls {
public:
    GamePlayControls(core::Engine& engine, GamePlayManager& gpm) : engine_(engine), gpm_(gpm) {}

    void OnFoot(core::GameObject& canvas);
    void Driving();

private:
    ui::Button& button(const std::string& name, core::GameObject& parent);
    ui::PointerHold& touchButton(const std::string& name, core::GameObject& parent);

    core::Engine& engine_;
    GamePlayManager& gpm_;
};

} // namespace tv::scenes
