#include "frontend/dailyreward/DailyRewardsPanel.h"

#include "ads/AdsManager.h"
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

namespace {

void show(const core::Ref<core::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void setText(const core::Ref<ui::Text>& label, const std::string& value) {
    if (label) {
        label->text = value;
    }
}

void logEvent(const char* suffix) {
    LogHelper::LogGAEvent(core::SceneManager::GetActiveScene().name + suffix);
}

} // namespace

void DailyRewardsPanel::Awake() {
    Invoke("enableScript", kScriptDelay, [this] { enableScript(); });
    DailyRewards* rewards = DailyRewards::instance.get();
    if (rewards == nullptr) {
        core::Debug::LogWarning("Daily rewards panel: no daily-rewards calendar in the scene");
        return;
    }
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
    show(window, open);
    if (!open) {
        Invoke("enableGarageButton", kGarageButtonDelay, [this] { enableGarageButton(); });
    }
}

void DailyRewardsPanel::Claim() {
    if (DailyRewards* rewards = DailyRewards::instance.get()) {
        rewards->ClaimPrize();
    }
    GameConstants::dailyrewardOpened = false;
    logEvent("_Claimed_DailyReward");
}

void DailyRewardsPanel::showClaimed(int day) {
    const packages::DailyReward prize = DailyRewards::instance->GetReward(day);
    claimedAmount = prize.reward;
    setText(rewardText, prize.reward >= 1 ? fmt::format("You got {0} {1}!", prize.reward, prize.unit)
                                          : fmt::format("You got {0}!", prize.unit));
    setText(amountText, std::to_string(prize.reward));
    GameConstants::days = GameConstants::days + 1 == kDaysShown ? 0 : GameConstants::days + 1;
    setText(dayText, "Day " + std::to_string(GameConstants::days));
    show(doubleButton, true);
    show(closeButton, true);
    NoThanks();
}

void DailyRewardsPanel::showConsoliRewardedAd() {
    AdsManager* ads = AdsManager::instance();
    if (oneTimeRewardCheck || ads == nullptr) {
        return;
    }
    // The ad manager outlives this panel; its stored actions must not reach a panel that is gone.
    ads->ShowRewardedVideo(core::WhileAlive(this, &DailyRewardsPanel::payDouble), [] {});
    oneTimeRewardCheck = true;
    Invoke("setBackCheck", kRewardGuardSeconds, [this] { setBackCheck(); });
}

void DailyRewardsPanel::payDouble() {
    // The prize is paid a second time once per claim: a later video, or one before any claim, pays nothing.
    if (claimedAmount == 0) {
        return;
    }
    const int amount = claimedAmount;
    claimedAmount = 0;
    CoinBalance::Add(amount);
    PlayerPrefs::Save();
    setText(rewardText, "You got 2X Reward !");
    setText(amountText, std::to_string(amount * 2));
    setText(dayText, "Day " + std::to_string(GameConstants::days));
    show(doubleButton, false);
    show(closeButton, true);
    logEvent("_RewardVideo_2xDailyReward_Claimed");
}

void DailyRewardsPanel::NoThanks() {
    show(closeButton, true);
    logEvent("_NoThanks_2xDailyReward");
}

void DailyRewardsPanel::Close() {
    hideWindow();
    logEvent("_NoThanks_DailyReward");
}

void DailyRewardsPanel::CloseWindow() {
    hideWindow();
}

void DailyRewardsPanel::hideWindow() {
    show(window, false);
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
