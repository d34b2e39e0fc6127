#pragma once

#include "platform/core/objects/Ref.h"

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv::ui {
class Image;
} // namespace tv::ui

namespace tv {

// The driven car's fuel, on the driving scene's gauge and out-of-fuel panel. While fuel is left (0.01 and up)
// the gauge shows the tank; when it runs dry the panel opens once, over the medium rectangle, and the game
// stands still until the panel's refuel button fills the tank. On foot there is nothing to watch.
class FuelWatch {
public:
    // The driving scene's parts the watch shows and remembers.
    struct Parts {
        core::Ref<ui::Image>& gauge;
        core::Ref<core::GameObject>& panel;
        // The panel has been shown for the current empty tank.
        bool& panelShown;
    };

    FuelWatch() = delete;

    // Once a frame, on the driven car (null on foot).
    static void Check(packages::CarController* car, const Parts& parts);
    static void Refuel(packages::CarController* car, const Parts& parts);
};

} // namespace tv
