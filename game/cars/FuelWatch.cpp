/*
 * Compares the tank with a small threshold and uses fuelChecked to act once per empty tank. Check
 * sets the flag as it opens the panel and stops time; Refuel undoes all of that.
 */
#include "game/cars/FuelWatch.h"

#include "ads/Q7MAdHandler.h"
#include "game/driving/GamePlayManager.h"
#include "platform/core/Time.h"
#include "platform/packages/car/CarController.h"

namespace tv {

namespace {

// Below this fuel level the tank counts as empty.
constexpr float kEmptyTank = 0.01f;

} // namespace

void FuelWatch::Check(GamePlayManager& gpm) {
    packages::CarController* car = gpm.playerCar();
    if (car == nullptr) {
        return;
    }
    const float level = car->fuelTank();
    if (level >= kEmptyTank) {
        if (gpm.fillFuel) {
            gpm.fillFuel->setFillAmount(level);
        }
        return;
    }
    // Without this flag the panel and ad would be requested again at each check while the tank
    // stays empty.
    if (!gpm.fuelChecked) {
        core::SetActive(gpm.fuelPanel, true);
        Q7MAdHandler::showMREC();
        core::Time::setTimeScale(0.0f);
        gpm.fuelChecked = true;
    }
}

void FuelWatch::Refuel(GamePlayManager& gpm) {
    if (auto* car = gpm.playerCar()) {
        // Filling to 1 puts the next Check back on the gauge branch.
        car->setFuelTank(1.0f);
    }
    core::SetActive(gpm.fuelPanel, false);
    core::Time::setTimeScale(1.0f);
    gpm.fuelChecked = false;
    Q7MAdHandler::hideMREC();
    GamePlayManager::sendEvent("_RewardedVideo_Refueling_Car");
}

} // namespace tv
