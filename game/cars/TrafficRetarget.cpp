/*
 * Stores the current player's transform before the base NewCar runs; without a player the earlier
 * target stays.
 */
#include "game/cars/TrafficRetarget.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/Transform.h"

namespace tv {

void TrafficRetarget::NewCar() {
    if (gpm && gpm->player) {
        player = &gpm->player->transform();
    }
    packages::TrafficStartup::NewCar();
}

} // namespace tv
