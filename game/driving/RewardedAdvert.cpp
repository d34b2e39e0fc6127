/*
 * Asks the ad manager for a rewarded video and pays the reward from its callback. The kind travels
 * through GameConstants::activeReward, so grant pays whatever kind is stored there when the
 * callback runs.
 */
#include "game/driving/RewardedAdvert.h"

#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/NitroBoost.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"

#include <string>

namespace tv {

namespace {

constexpr int kDoubleRewardPay = 500;
constexpr int kNitroCharges = 3;

} // namespace

void RewardedAdvert::Request(int kind) {
    if (gpm_.oneTimeRewardCheck && !guard_.LapsedWhileStill()) {
        return;
    }
    // Leaving here sets neither the kind nor the guard, so the next request is not held back.
    AdsManager* ads = AdsManager::instance();
    if (ads == nullptr) {
        return;
    }
    GameConstants::activeReward = kind;
    // The ad manager outlives this scene; its stored actions must not reach a manager that is gone (this
    // advert goes with its manager).
    core::Ref<GamePlayManager> self(&gpm_);
    ads->ShowRewardedVideo(
        [self, this] {
            if (self) {
                grant();
            }
        },
        [self] {
            if (self) {
                self->handleRewardFail();
            }
        });
    gpm_.oneTimeRewardCheck = true;
    guard_.Asked();
    // A request let through on a standing screen can find the earlier release still pending.
    // Cancelling it keeps that old call from releasing the new request too early.
    gpm_.CancelInvoke("setBackCheck");
    gpm_.Invoke("setBackCheck", RewardedRequestGuard::kSeconds, [this] { gpm_.setBackCheck(); });
}

void RewardedAdvert::grant() {
    switch (GameConstants::activeReward) {
    case 1:
        gpm_.toLevelSelection();
        LogHelper::LogSceneEvent("_RewardedVideo_skip_level");
        break;
    case 2:
        // Adds only the second half of the doubled pay: the text shows 2 * 500 = 1000, while 500
        // is added here.
        CoinBalance::Add(kDoubleRewardPay);
        ui::SetText(gpm_.completeText, std::to_string(2 * GamePlayManager::kCompletionPay));
        core::SetActive(gpm_.Button2x, false);
        core::SetActive(gpm_.buttons, true);
        LogHelper::LogSceneEvent("_RewardedVideo_2x_Reward");
        break;
    case 3:
        LogHelper::LogSceneEvent("_RewardedVideo_CarEnterORCarExit");
        break;
    case 4:
        nitro_.Refill(kNitroCharges);
        LogHelper::LogSceneEvent("_RewardedVideo_Nos_Reward");
        break;
    default:
        break;
    }
}

} // namespace tv
