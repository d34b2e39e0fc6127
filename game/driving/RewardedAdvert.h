#pragma once

#include "game/driving/RewardedRequestGuard.h"

namespace tv {

class GamePlayManager;
class NitroBoost;

// The driving scene's rewarded advert, on the manager's completion panel and nitro controls. A request names
// the reward kind (1 skips the level, 2 doubles the completion pay, 3 only reports the video, 4 gives nitro
// charges and a boost at once) and is held back while the last one is under half a second old; the reward is
// paid when the ad service opens the video, and a video that fails to show says so on the reward line.
class RewardedAdvert {
public:
    RewardedAdvert(GamePlayManager& manager, NitroBoost& nitro) : gpm_(manager), nitro_(nitro) {}

    void Request(int kind);

private:
    // Pays the kind in GameConstants::activeReward.
    void grant();

    GamePlayManager& gpm_;
    NitroBoost& nitro_;
    RewardedRequestGuard guard_;
};

} // namespace tv
