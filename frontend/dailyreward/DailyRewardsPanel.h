#pragma once

#include "frontend/dailyreward/DailyRewardScript.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tv {

// The daily-rewards package's panel with the game's own steps: it opens when the package's calendar is
// ready (while the game lets it), shows the prize of a claim, offers a rewarded video that pays the prize a
// second time, and holds the main menu's garage button back while it is open.
//
// The package's DailyRewards must be created before this panel: the panel listens to it from its first
// moment.
class DailyRewardsPanel : public core::Behaviour {
public:
    static constexpr float kScriptDelay = 0.1f;
    static constexpr float kGarageButtonDelay = 0.2f;
    static constexpr float kRewardGuardSeconds = 0.5f;
    static constexpr int kDaysShown = 9;

    core::Ref<DailyRewardScript> dailyRewardScript;
    // Moved a little down the screen when the panel comes up after a scene change.
    core::Ref<core::GameObject> placed;
    core::Ref<core::GameObject> window;
    core::Ref<ui::Button> garageButton;
    core::Ref<ui::Text> rewardText;
    core::Ref<ui::Text> amountText;
    core::Ref<ui::Text> dayText;
    core::Ref<core::GameObject> doubleButton;
    core::Ref<core::GameObject> closeButton;

    void Awake() override;
    void OnDestroy() override;

    void Claim();
    void showConsoliRewardedAd();
    void NoThanks();
    // The main close button; CloseWindow is the other, which sends nothing.
    void Close();
    void CloseWindow();
    void DisableGarageButton();
    void Reload();
    void setBackCheck();

private:
    bool oneTimeRewardCheck = false;
    // The prize of this visit's claim, until a double reward has paid it again.
    int claimedAmount = 0;
    int initListener = 0;
    int claimListener = 0;

    void enableScript();
    void onCalendarReady();
    void showClaimed(int day);
    void payDouble();
    void enableGarageButton();
    void hideWindow();
};

} // namespace tv
