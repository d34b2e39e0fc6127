#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace tv {

// The hub of the front end: resets the play state a driving scene may have left, makes sure the first-run
// preferences exist, shows the coin balance, and leads on to play, the garage, the store, the settings, a
// rewarded video for coins, the store pages and the exit dialog, which the back key also opens.
class MainMenu : public core::Behaviour {
public:
    static constexpr int kScreenNumber = 1;
    static constexpr int kRewardCoins = 1500;
    static constexpr float kRewardGuardSeconds = 0.5f;
    static constexpr float kSceneChangeDelay = 1.5f;
    static constexpr float kExitButtonDelay = 0.2f;

    core::Ref<audio::AudioSource> btnSound;
    core::Ref<core::GameObject> exitPanel;
    core::Ref<core::GameObject> store;
    core::Ref<core::GameObject> setting;
    // Not clickable while the store panel is open.
    core::Ref<ui::Button> ExitBtn;
    core::Ref<ui::Text> cashText;
    bool storeCheck = false;

    void Start() override;
    void Update() override;

    void toModeSelection();
    void toCharacterSelectionPlay();
    void toCharacterSelection();
    void toVehicleSelection();
    void changeScene();
    void showAd();
    void showAd1();
    void showInterstialAd();
    void showConsoliRewardedAd();
    void RateUs();
    void MoreApps();
    void Marketing();
    void toggleSettings(bool val);
    void toggleStorePanel(bool val);
    void toggleExitScreen(bool val);
    void YesExit();
    void NoResumePlay();
    void setBackCheck();
    void reactiveExitBtn();
    void ADShowing();
    void changeScene1();
    void handleRewardFail();

private:
    bool oneTimeRewardCheck = false;

    void testReward();
    void leave(const std::string& target, const char* eventSuffix);

    core::TextCache<int> cashShown_;
};

} // namespace tv
