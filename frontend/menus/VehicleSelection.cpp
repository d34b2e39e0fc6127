#include "frontend/menus/VehicleSelection.h"

#include "game/GameConstants.h"
#include "game/SceneHandOff.h"

namespace tv {

void VehicleSelection::Start() {
    currentCar = GameConstants::activeCar;
}

void VehicleSelection::nextCar() {
    ++currentCar;
    if (currentCar > kCarCount) {
        currentCar = 1;
    }
}

void VehicleSelection::prevCar() {
    // Stepping back stops at the first car rather than wrapping to the last.
    --currentCar;
    if (currentCar < 1) {
        currentCar = 1;
    }
}

void VehicleSelection::toLevelSelection() {
    GameConstants::activeCar = currentCar;
    playClick();
    SceneHandOff::loadSceneViaLoadingScreen("LevelSelection");
}

void VehicleSelection::toMainMenu() {
    playClick();
    SceneHandOff::loadSceneViaLoadingScreen("MainMenu");
}

void VehicleSelection::playClick() {
    if (btnSound) {
        btnSound->Play();
    }
}

} // namespace tv
