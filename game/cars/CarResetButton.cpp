/*
 * Resets the player's car on a press, then ignores further presses until a timer unlocks the
 * button. Each accepted press uses up a free reset or, when none is left, requests an
 * interstitial.
 */
#include "game/cars/CarResetButton.h"

#include "analytics/LogHelper.h"
#include "game/cars/CarReset.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/ui/Button.h"

namespace tv {

namespace {

constexpr float kLockSeconds = 1.0f;
// Free resets granted again after each reset that cost an interstitial.
constexpr int kResetsAfterInterstitial = 2;

} // namespace

void CarResetButton::Press(packages::CarController* car, const Parts& parts) {
    if (parts.locked) {
        return;
    }
    if (car == nullptr) {
        core::Debug::LogWarning("resetCar: the player is not in a car");
        return;
    }
    if (parts.button) {
        parts.button->interactable = false;
    }
    CarReset::PutBackOnWheels(*car, car->transform());
    LogHelper::LogSceneEvent("_CarResetBTN_Clicked");
    parts.locked = true;
    // The callback holds its own copy of `parts`, so it does not depend on the caller's object
    // still existing when the timer fires.
    parts.timers.Invoke("pausedResetBtn", kLockSeconds, [parts] { unlock(parts); });
    // With 2 free resets left, two presses bring the count to 0; the third requests the
    // interstitial and sets it back to 2.
    if (parts.freeResets > 0) {
        parts.freeResets -= 1;
    } else {
        parts.requestInterstitial();
        parts.freeResets = kResetsAfterInterstitial;
    }
}

void CarResetButton::unlock(const Parts& parts) {
    if (parts.button) {
        parts.button->interactable = true;
    }
    parts.locked = false;
}

} // namespace tv
