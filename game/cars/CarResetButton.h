#pragma once

#include "platform/core/objects/Ref.h"

#include <functional>

namespace tv::core {
class Behaviour;
} // namespace tv::core

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv::ui {
class Button;
} // namespace tv::ui

namespace tv {

// The car reset button: a reset puts the driven car back on its wheels and locks the button for a second.
// The first four resets of a scene are free; the fifth and every third after it request an interstitial.
class CarResetButton {
public:
    // The driving scene's parts the button uses and counts on.
    struct Parts {
        // Runs the timer that unlocks the button.
        core::Behaviour& timers;
        core::Ref<ui::Button>& button;
        bool& locked;
        // Free resets left before one costs an interstitial.
        int& freeResets;
        std::function<void()> requestInterstitial;
    };

    CarResetButton() = delete;

    // Does nothing while the button is locked, or on foot (no car).
    static void Press(packages::CarController* car, const Parts& parts);

private:
    static void unlock(const Parts& parts);
};

} // namespace tv
