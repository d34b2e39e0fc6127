#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/packages/traffic/TrafficStartup.h"

namespace tv {

class GamePlayManager;

// The traffic simulation's start-up with the game's re-target: `NewCar` points the traffic at whatever the
// player is now (the on-foot character or the car being driven), so the traffic is always kept around the
// player. Scene references: `gpm`; the simulation as the package's start-up finds it.
class TrafficRetarget : public packages::TrafficStartup {
public:
    core::Ref<GamePlayManager> gpm;

    void NewCar() override;
};

} // namespace tv
