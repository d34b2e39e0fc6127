#include "ads/manager/AdHandler.h"

#include "platform/core/engine/Debug.h"

#include <utility>

namespace tv {

void AdHandler::ShowRewardedAdsBoth(RewardUserDelegate _delegate) {
    if (a == 1) {
        ShowRewardedInterstitialAd(std::move(_delegate));
        a = 0;
    } else if (a == 0) {
        ShowRewardedVideo(std::move(_delegate));
        a = 1;
    }
}

void AdHandler::ShowRewardVideo() {
    // The ad manager keeps the reward callback after this object may be gone, so it holds a weak reference.
    ShowRewardedAdsBoth(core::WhileAlive(this, &AdHandler::GiveReward));
}

void AdHandler::GiveReward() {
    core::Debug::Log("RewardGiven");
}

} // namespace tv
