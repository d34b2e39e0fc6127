/*
 * Turns a claim event of the daily-rewards package into coins: the handler finds the prize by its
 * day, adds its amount to the balance and saves. The listener id kept from OnEnable to OnDisable
 * ties this to the enabled state, so a claim made while the script is disabled is not paid through
 * the event.
 */
#include "frontend/dailyreward/DailyRewardScript.h"

#include "platform/core/engine/Debug.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/CoinBalance.h"

#include <string>

namespace tv {

using packages::DailyRewards;
using prefs::PlayerPrefs;

void DailyRewardScript::OnEnable() {
    if (DailyRewards* rewards = DailyRewards::instance.get()) {
        listener = rewards->onClaimPrize.AddListener(
            core::WhileAlive(this, &DailyRewardScript::OnClaimPrizeDailyRewards));
    }
}

void DailyRewardScript::OnDisable() {
    if (DailyRewards* rewards = DailyRewards::instance.get()) {
        rewards->onClaimPrize.RemoveListener(listener);
    }
    listener = 0;
}

void DailyRewardScript::OnClaimPrizeDailyRewards(int day) {
    DailyRewards* rewards = DailyRewards::instance.get();
    if (rewards == nullptr) {
        return;
    }
    const packages::DailyReward prize = rewards->GetReward(day);
    core::Debug::Log(prize.unit + " " + std::to_string(prize.reward));
    const int balance = CoinBalance::Add(prize.reward);
    // The label is optional: the coins are already added, so without it only the display is
    // skipped.
    if (cash) {
        cash->text = std::to_string(balance);
    }
    PlayerPrefs::Save();
}

} // namespace tv
