/*
 * Resets the driven car, then locks the button until a delayed call unlocks it. resetBtnCheck is
 * the lock itself and interactable its visible side, so the lock works without a button object.
 */
#include "game/cars/CarResetButton.h"

#include "game/cars/CarReset.h"
#include "game/driving/GamePlayManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace tv {

namespace {

constexpr float kLockSeconds = 1.0f;
// Free resets granted again after each reset that cost an interstitial.
constexpr int kResetsAfterInterstitial = 2;

} // namespace

void CarResetButton::Press(GamePlayManager& gpm) {
    if (gpm.resetBtnCheck) {
        return;
    }
    packages::CarController* car = gpm.playerCar();
    if (car == nullptr) {
        core::Debug::LogWarning("resetCar: the player is not in a car");
        return;
    }
    if (gpm.resetBtn) {
        gpm.resetBtn->interactable = false;
    }
    CarReset::PutBackOnWheels(*car, gpm.player->transform());
    GamePlayManager::sendEvent("_CarResetBTN_Clicked");
    gpm.resetBtnCheck = true;
    // The manager is captured by reference and must still exist when the delayed call runs.
    gpm.Invoke("pausedResetBtn", kLockSeconds, [&gpm] { unlock(gpm); });
    // After an interstitial the count is 2: the next two resets bring it to 1 and 0, and the third
    // requests another.
    if (gpm.resetCount > 0) {
        gpm.resetCount -= 1;
    } else {
        gpm.showInterstitial();
        gpm.resetCount = kResetsAfterInterstitial;
    }
}

void CarResetButton::unlock(GamePlayManager& gpm) {
    if (gpm.resetBtn) {
        gpm.resetBtn->interactable = true;
    }
    gpm.resetBtnCheck = false;
}

} // namespace tv
