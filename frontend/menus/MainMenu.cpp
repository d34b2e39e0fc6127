/*
 * Resets shared state on entry and then reacts to buttons, each handler ending in a scene load, a
 * panel switch, an ad request or an opened link. Play, garage and vehicle buttons go through
 * leave, which keeps sound, load and logging in one order. Update refreshes the balance and reads
 * the back key, using storeCheck to choose between closing the store and opening the exit dialog.
 * The rewarded video reports back through actions bound to this object's lifetime.
 */
#include "frontend/menus/MainMenu.h"

#include "ads/manager/AdHandler.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/Q7MAdHandler.h"
#include "analytics/LogHelper.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Application.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/time/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Screen.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <cstdint>

namespace tv {

using prefs::PlayerPrefs;

void MainMenu::Start() {
    // A driving scene may have been left paused, in slow motion or muted.
    core::Time::setTimeScale(1.0f);
    // These are global settings that outlast the scene which changed them, so they are set here
    // whatever screen came before.
    audio::AudioListener::setPause(false);
    GameConstants::activeScene = kScreenNumber;
    GameConstants::isGP = false;
    GameConstants::garageBool = false;
    // Both lookups may find nothing, for instance when no object carries the tag; the volume is
    // then left alone.
    if (core::GameObject* music = core::GameObject::FindWithTag("Music")) {
        if (auto* source = music->GetComponent<audio::AudioSource>()) {
            source->setVolume(1.0f);
        }
    }
    // Without the test each visit to the menu would set the player back to level 1. The second
    // mode's key is not written here; the level list reads it with a default of 1.
    if (!PlayerPrefs::HasKey(GameConstants::unlockedLevels)) {
        PlayerPrefs::SetInt(GameConstants::unlockedLevels, 1);
    }
    CoinBalance::EnsureStored();
    render::Screen::setOrientation(render::ScreenOrientation::Landscape);
    render::Screen::setSleepTimeout(render::SleepTimeout::NeverSleep);
    Q7MAdHandler::showBanner();
}

void MainMenu::Update() {
    if (cashText) {
        const int coins = CoinBalance::Get();
        // The lambda copies coins, so the number used as the cache key and the number turned into
        // text come from the same read.
        cashText->text = cashShown_.Get(coins, [coins] { return CoinBalance::Text(coins); });
    }
    // The back key waits until the privacy notice is out of the way.
    if (GameConstants::policyPanelOn && input::Input::GetKeyUp(input::KeyCode::Escape)) {
        // With the store open, the first back press closes it and the next one opens the exit
        // dialog.
        if (storeCheck) {
            toggleStorePanel(false);
        } else {
            toggleExitScreen(true);
        }
    }
}

void MainMenu::toModeSelection() {
    leave(SceneNames::kModeSelection, "_PlayBTN_Clicked");
}

// Loads the same scene as toCharacterSelection and sets the same flag; the two differ in the event
// they log. Start clears garageBool again on the next visit to the menu.
void MainMenu::toCharacterSelectionPlay() {
    GameConstants::garageBool = true;
    leave(SceneNames::kGarageSelection, "_PlayBTN_Clicked");
}

void MainMenu::toCharacterSelection() {
    GameConstants::garageBool = true;
    leave(SceneNames::kGarageSelection, "_GarageBTN_Clicked");
}

void MainMenu::toVehicleSelection() {
    leave(SceneNames::kVehicleSelection, "_GarageBTN_Clicked");
}

void MainMenu::changeScene() {
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kGarageSelection);
}

// Requests no ad; it waits kSceneChangeDelay and then loads the garage without the click sound or
// the event that leave adds.
void MainMenu::showAd() {
    Invoke("changeScene", kSceneChangeDelay, [this] { changeScene(); });
}

void MainMenu::showAd1() {
    Invoke("changeScene1", kSceneChangeDelay, [this] { changeScene1(); });
}

void MainMenu::showInterstialAd() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->showWaitInterstitial();
    }
    // Set whether or not an AdHandler was found, so the request is also there for a later scene to
    // read.
    PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

void MainMenu::showConsoliRewardedAd() {
    AdsManager* ads = AdsManager::instance();
    if (oneTimeRewardCheck || ads == nullptr) {
        return;
    }
    // The ad manager outlives this scene; its stored actions must not reach a menu that is gone.
    ads->ShowRewardedVideo(core::WhileAlive(this, &MainMenu::testReward),
                           core::WhileAlive(this, &MainMenu::handleRewardFail));
    // Blocks repeated taps for kRewardGuardSeconds, after which setBackCheck allows a new request
    // even if the first video has not reported back.
    oneTimeRewardCheck = true;
    Invoke("setBackCheck", kRewardGuardSeconds, [this] { setBackCheck(); });
}

// Reached through the reward action, not from a button. The payout is saved at once rather than
// left for a later save: 200 coins become 1700.
void MainMenu::testReward() {
    CoinBalance::Add(kRewardCoins);
    PlayerPrefs::Save();
    LogHelper::LogSceneEvent("_RewardVideo_1500Coins");
}

void MainMenu::RateUs() {
    audio::Play(btnSound);
    core::Application::OpenURL(GameConstants::rateUsLink);
    LogHelper::LogSceneEvent("_RateUsBTN_Clicked");
}

void MainMenu::MoreApps() {
    audio::Play(btnSound);
    core::Application::OpenURL(GameConstants::moreAppsLink);
    LogHelper::LogSceneEvent("_MoreGamesBTN_Clicked");
}

void MainMenu::Marketing() {
    audio::Play(btnSound);
}

void MainMenu::toggleSettings(bool val) {
    core::SetActive(setting, val);
    LogHelper::LogSceneEvent(val ? "_SettingsOpenBTN_Clicked" : "_SettingsCloseBTN_Clicked");
}

void MainMenu::toggleStorePanel(bool val) {
    core::SetActive(store, val);
    // Update reads this flag for the back key, so the store should be opened and closed through
    // this method and not by switching the panel directly.
    storeCheck = val;
    if (val) {
        if (ExitBtn) {
            ExitBtn->interactable = false;
        }
        LogHelper::LogSceneEvent("_StoreOpenBTN_Clicked");
        return;
    }
    LogHelper::LogSceneEvent("_StoreCloseBTN_Clicked");
    // The exit button stays dead for a further 0.2 seconds after closing, so a tap meant for the
    // store does not land on it as well.
    Invoke("reactiveExitBtn", kExitButtonDelay, [this] { reactiveExitBtn(); });
}

// The ad box follows the dialog, so closing has to come through here, as NoResumePlay does; hiding
// the panel alone would leave the ad on screen.
void MainMenu::toggleExitScreen(bool val) {
    core::SetActive(exitPanel, val);
    if (val) {
        Q7MAdHandler::showMREC();
        LogHelper::LogSceneEvent("_ExitBTN_Clicked");
    } else {
        Q7MAdHandler::hideMREC();
        LogHelper::LogSceneEvent("_ExitNoBTN_Clicked");
    }
}

void MainMenu::YesExit() {
    // Logged before Quit, because code after that call may have no chance to run.
    LogHelper::LogSceneEvent("_ExitYesBTN_Clicked");
    core::Application::Quit();
}

void MainMenu::NoResumePlay() {
    toggleExitScreen(false);
}

void MainMenu::setBackCheck() {
    oneTimeRewardCheck = false;
}

void MainMenu::reactiveExitBtn() {
    if (ExitBtn) {
        ExitBtn->interactable = true;
    }
}

void MainMenu::ADShowing() {}

void MainMenu::changeScene1() {}

void MainMenu::handleRewardFail() {}

// Callers set their flags, such as garageBool, before calling this, so that they are in place when
// the load is requested.
void MainMenu::leave(const std::string& target, const char* eventSuffix) {
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(target);
    // The load waits for the end of the frame, so the event still carries the menu's name.
    LogHelper::LogSceneEvent(eventSuffix);
}

} // namespace tv
