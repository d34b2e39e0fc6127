#include "game/driving/SpeedOMeter.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/Mathf.h"
#include "platform/packages/car/CarController.h"
#include "state/GameConstants.h"

#include <cmath>
#include <string>

namespace tv {

void SpeedOMeter::FixedUpdate() {
    if (!GameConstants::speedMeterCheck || !gpm) {
        return;
    }
    // On foot the player object has no car controller and the display keeps its last values.
    const packages::CarController* car = gpm->playerCar();
    if (car == nullptr) {
        return;
    }
    // A speed that is not a number cannot be rounded; the display keeps its last value rather than show junk.
    if (speedText && std::isfinite(car->speed)) {
        speedText->text = std::to_string(core::Mathf::RoundToInt(car->speed));
    }
    if (gearText) {
        gearText->text = std::to_string(car->currentGear);
    }
}

void SpeedOMeter::setSpeed() {
    speedObject = core::GameObject::FindWithTag("speed");
}

} // namespace tv
