#include "game/driving/SpeedOMeter.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/math/Mathf.h"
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
        const int speed = core::Mathf::RoundToInt(car->speed);
        speedText->text = speedShown_.Get(speed, [speed] { return std::to_string(speed); });
    }
    if (gearText) {
        const int gear = car->currentGear;
        gearText->text = gearShown_.Get(gear, [gear] { return std::to_string(gear); });
    }
}

void SpeedOMeter::setSpeed() {
    speedObject = core::GameObject::FindWithTag("speed");
}

} // namespace tv
