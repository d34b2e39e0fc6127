/*
 * Picks the new centre before the package's own step runs; without a manager or player the
 * previous centre stays.
 */
#include "game/TrafficRetarget.h"

#include "game/GamePlayManager.h"
#include "platform/core/Transform.h"

namespace tv {

void TrafficRetarget::NewCar() {
    if (gpm && gpm->player) {
        player = &gpm->player->transform();
    }
    packages::TrafficStartup::NewCar();
}

} // namespace tv
