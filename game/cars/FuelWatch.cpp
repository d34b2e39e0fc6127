/*
 * Check copies the tank level to the gauge or, once the level falls under 0.01, opens the panel
 * with its advert and stops time. The flag behind `panelShown` belongs to the caller and keeps
 * later frames from repeating that until Refuel clears it.
 */
#include "game/cars/FuelWatch.h"

#include "ads/manager/Q7MAdHandler.h"
#include "analytics/LogHelper.h"
#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarController.h"
#include "platform/ui/Image.h"

namespace tv {

namespace {

// Below this fuel level the tank counts as empty.
constexpr float kEmptyTank = 0.01f;

} // namespace

void FuelWatch::Check(packages::CarController* car, const Parts& parts) {
    if (car == nullptr) {
        return;
    }
    const float level = car->fuelTank();
    if (level >= kEmptyTank) {
        if (parts.gauge) {
            parts.gauge->setFillAmount(level);
        }
        return;
    }
    if (!parts.panelShown) {
        core::SetActive(parts.panel, true);
        Q7MAdHandler::showMREC();
        core::Time::setTimeScale(0.0f);
        parts.panelShown = true;
    }
}

void FuelWatch::Refuel(packages::CarController* car, const Parts& parts) {
    if (car != nullptr) {
        car->setFuelTank(1.0f);
    }
    // Runs even with no car, so the panel closes and time moves again if the player has none by
    // now.
    core::SetActive(parts.panel, false);
    core::Time::setTimeScale(1.0f);
    parts.panelShown = false;
    Q7MAdHandler::hideMREC();
    LogHelper::LogSceneEvent("_RewardedVideo_Refueling_Car");
}

} // namespace tv
