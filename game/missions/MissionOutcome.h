#pragma once

#include "platform/core/objects/Ref.h"

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv {

class LevelManager;
class MissionManager;

// What the driving scene does to itself when a mission ends, on its panels, cameras and managers: a failure
// freezes the game behind the fail panel; a completion shows the car and the complete panel, stops the
// countdown and the mission and hides every mission's objects. The pay-out, the panel's timed buttons and the
// reports stay with the driving manager.
class MissionOutcome {
public:
    // The driving scene's parts an outcome shows, hides and resets.
    struct Parts {
        core::Ref<core::GameObject>& player;
        core::Ref<core::GameObject>& mainCam;
        core::Ref<core::GameObject>& mainCanvas;
        core::Ref<core::GameObject>& levelFailPanel;
        core::Ref<core::GameObject>& levelCompletePanel;
        // The completion panel's double-reward button and its other buttons.
        core::Ref<core::GameObject>& Button2x;
        core::Ref<core::GameObject>& buttons;
        core::Ref<LevelManager>& lm;
        core::Ref<MissionManager>& Mm;
        // The mission failure has been handled.
        bool& failureHandled;
    };

    MissionOutcome() = delete;

    static void Fail(const Parts& parts);
    // `car` is the driven car, whose engine sound goes off (null on foot).
    static void Complete(const Parts& parts, packages::CarController* car);
    // The driven car's engine sound goes off behind the complete panel and on again back in free driving.
    static void SetEngineAudio(packages::CarController* car, bool on);

private:
    // Resets the countdown to its resting time and hides it; a failure also halts it.
    static void restCountdown(const Parts& parts, bool halt);
};

} // namespace tv
