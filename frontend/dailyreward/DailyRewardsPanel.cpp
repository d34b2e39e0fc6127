/*
 * Runs the reward window from the calendar's ready event to its closing. Awake subscribes to two
 * events: the ready event decides whether the window opens, and the claim event shows the prize
 * and remembers its amount for payDouble. The first payment is not made here but in
 * DailyRewardScript, which Awake switches on after a short delay. Whether the window stays shut or
 * is hidden later, the garage button comes back through the same delayed call.
 */
#include "frontend/dailyreward/DailyRewardsPanel.h"

#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"

#include <fmt/format.h>

#include <string>

namespace tv {

using packages::DailyRewards;
using prefs::PlayerPrefs;

void DailyRewardsPanel::Awake() {
    // Scheduled ahead of the calendar check, so the script is switched on even in a scene without
    // a calendar.
    Invoke("enableScript", kScriptDelay, [this] { enableScript(); });
    DailyRewards* rewards = DailyRewards::instance.get();
    if (rewards == nullptr) {
        core::Debug::LogWarning("Daily rewards panel: no daily-rewards calendar in the scene");
        return;
    }
    // The listeners hold a Ref and test it, so an event raised once the panel is gone does
    // nothing.
    const core::Ref<DailyRewardsPanel> self(this);
    initListener = rewards->onInitialize.AddListener([self] {
        if (self) {
            self->onCalendarReady();
        }
    });
    claimListener = rewards->onClaimPrize.AddListener([self](int day) {
        if (self) {
            self->showClaimed(day);
        }
    });
}

void DailyRewardsPanel::OnDestroy() {
    if (DailyRewards* rewards = DailyRewards::instance.get()) {
        rewards->onInitialize.RemoveListener(initListener);
        rewards->onClaimPrize.RemoveListener(claimListener);
    }
}

void DailyRewardsPanel::enableScript() {
    if (dailyRewardScript) {
        dailyRewardScript->setEnabled(true);
    }
    if (GameConstants::sceneChanged && placed) {
        placed->transform().setLocalPosition({0.0f, -25.0f, 0.0f});
    }
}

void DailyRewardsPanel::onCalendarReady() {
    DailyRewards* rewards = DailyRewards::instance.get();
    // Nothing to claim today leaves the window closed as well.
    const bool open =
        GameConstants::dailyrewardOpened && rewards != nullptr && rewards->availableReward() > 0;
    core::SetActive(window, open);
    if (!open) {
        // A window that stays shut gets no close press, so the garage button is given back here.
        Invoke("enableGarageButton", kGarageButtonDelay, [this] { enableGarageButton(); });
    }
}

void DailyRewardsPanel::Claim() {
    if (DailyRewards* rewards = DailyRewards::instance.get()) {
        // The prize comes back through the claim event, which runs showClaimed, not as a return
        // value. Clearing the flag afterwards keeps a later ready event from opening the window
        // again.
        rewards->ClaimPrize();
    }
    GameConstants::dailyrewardOpened = false;
    LogHelper::LogSceneEvent("_Claimed_DailyReward");
}

void DailyRewardsPanel::showClaimed(int day) {
    const packages::DailyReward prize = DailyRewards::instance->GetReward(day);
    claimedAmount = prize.reward;
    // A prize below 1 is named by its unit alone: 50 of "coins" reads "You got 50 coins!", while 0
    // of "coins" reads "You got coins!".
    ui::SetText(rewardText, prize.reward >= 1 ? fmt::format("You got {0} {1}!", prize.reward, prize.unit)
                                              : fmt::format("You got {0}!", prize.unit));
    ui::SetText(amountText, std::to_string(prize.reward));
    // The counter wraps before it reaches kDaysShown: 7 becomes 8, and 8 becomes 0.
    GameConstants::days = GameConstants::days + 1 == kDaysShown ? 0 : GameConstants::days + 1;
    ui::SetText(dayText, "Day " + std::to_string(GameConstants::days));
    core::SetActive(doubleButton, true);
    core::SetActive(closeButton, true);
    NoThanks();
}

void DailyRewardsPanel::showConsoliRewardedAd() {
    AdsManager* ads = AdsManager::instance();
    if (oneTimeRewardCheck || ads == nullptr) {
        return;
    }
    // The ad manager outlives this panel; its stored actions must not reach a panel that is gone.
    ads->ShowRewardedVideo(core::WhileAlive(this, &DailyRewardsPanel::payDouble), [] {});
    // Further presses are ignored until setBackCheck clears this half a second later. It only
    // spaces out the requests; paying once per claim is payDouble's own check.
    oneTimeRewardCheck = true;
    Invoke("setBackCheck", kRewardGuardSeconds, [this] { setBackCheck(); });
}

void DailyRewardsPanel::payDouble() {
    // The prize is paid a second time once per claim: a later video, or one before any claim, pays nothing.
    if (claimedAmount == 0) {
        return;
    }
    const int amount = claimedAmount;
    // Cleared before the payment, so a second callback stops at the check above. For a prize of
    // 50, another 50 is added here and the label shows 100, the sum of both payments.
    claimedAmount = 0;
    CoinBalance::Add(amount);
    PlayerPrefs::Save();
    ui::SetText(rewardText, "You got 2X Reward !");
    ui::SetText(amountText, std::to_string(amount * 2));
    ui::SetText(dayText, "Day " + std::to_string(GameConstants::days));
    core::SetActive(doubleButton, false);
    core::SetActive(closeButton, true);
    LogHelper::LogSceneEvent("_RewardVideo_2xDailyReward_Claimed");
}

void DailyRewardsPanel::NoThanks() {
    core::SetActive(closeButton, true);
    LogHelper::LogSceneEvent("_NoThanks_2xDailyReward");
}

void DailyRewardsPanel::Close() {
    hideWindow();
    LogHelper::LogSceneEvent("_NoThanks_DailyReward");
}

void DailyRewardsPanel::CloseWindow() {
    hideWindow();
}

void DailyRewardsPanel::hideWindow() {
    core::SetActive(window, false);
    GameConstants::dailyrewardOpened = false;
    Invoke("enableGarageButton", kGarageButtonDelay, [this] { enableGarageButton(); });
}

void DailyRewardsPanel::DisableGarageButton() {
    if (garageButton) {
        garageButton->interactable = false;
    }
}

void DailyRewardsPanel::enableGarageButton() {
    if (garageButton) {
        garageButton->interactable = true;
    }
}

void DailyRewardsPanel::Reload() {
    SceneHandOff::loadSceneViaLoadingScreen(core::SceneManager::GetActiveScene().name);
}

void DailyRewardsPanel::setBackCheck() {
    oneTimeRewardCheck = false;
}

} // namespace tv
