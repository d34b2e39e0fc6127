/*
 * Steps a car number forwards or backwards and reports each step to `drivable`, which later
 * decides the number that is handed on. The chosen number enters and leaves through
 * `GameConstants::activeCar`.
 */
#include "frontend/menus/VehicleSelection.h"

#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

namespace tv {

void VehicleSelection::Start() {
    currentCar = GameConstants::activeCar;
    drivable = DrivableCar(currentCar);
}

void VehicleSelection::nextCar() {
    ++currentCar;
    // Wraps past the end: with ten cars, stepping on from 10 gives 11, which becomes 1.
    if (currentCar > kCarCount) {
        currentCar = 1;
    }
    drivable.Show(currentCar);
}

void VehicleSelection::prevCar() {
    // Stepping back stops at the first car rather than wrapping to the last.
    --currentCar;
    if (currentCar < 1) {
        currentCar = 1;
    }
    drivable.Show(currentCar);
}

void VehicleSelection::toLevelSelection() {
    // Must be stored before the scene change is requested; `currentCar` itself may be a car that
    // can't be driven.
    GameConstants::activeCar = drivable.HandOn(currentCar);
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kLevelSelection);
}

void VehicleSelection::toMainMenu() {
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kMainMenu);
}

} // namespace tv
