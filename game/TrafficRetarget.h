#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tv {

class GamePlayManager;

// The game's step on the traffic simulation's start-up: `NewCar` re-targets the traffic to whatever the
// player is now (the on-foot character or the car being driven), so traffic is kept around the player.
// Scene references: `gpm`; the traffic simulation is the one on the same object.
class TrafficRetarget : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    // The transform around which the traffic is kept.
    core::Ref<core::Transform> player;

    void NewCar();
};

} // namespace tv
