/*
 * Sets the game mode and sends the player on to the garage or the driving scene. The two main
 * exits share leaveWithInterstitial, which stores an ad request in PlayerPrefs for use after this
 * screen; changeScene is a plainer route without it. The balance is refreshed in FixedUpdate, so
 * it runs with the fixed step and not once per drawn frame.
 */
#include "frontend/menus/ModeSelection.h"

#include "analytics/LogHelper.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Screen.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

namespace tv {

using prefs::PlayerPrefs;

void ModeSelection::Start() {
    render::Screen::setOrientation(render::ScreenOrientation::Landscape);
    GameConstants::activeScene = kScreenNumber;
    GameConstants::sceneChanged = true;
}

void ModeSelection::FixedUpdate() {
    if (cashText) {
        const int coins = CoinBalance::Get();
        cashText->text = cashShown_.Get(coins, [coins] { return CoinBalance::Text(coins); });
    }
}

// Another value leaves activeMode untouched, so a 2 set earlier stays 2, yet the ad request is
// stored either way.
void ModeSelection::ModeSelected(int val) {
    // Mode 2 is chosen on the level-page screen; this screen can only go back to the open world.
    if (val == 1) {
        GameConstants::activeMode = 1;
    }
    PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, SceneHandOff::AdRequestPending);
}

void ModeSelection::toGamePlay() {
    leaveWithInterstitial(SceneNames::kGamePlay, "_GamePlayBTN_Clicked");
}

void ModeSelection::toGarageSelection() {
    leaveWithInterstitial(SceneNames::kGarageSelection, "_ToGarageSelection_Clicked");
}

void ModeSelection::changeScene() {
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kGarageSelection);
}

// Leads to the garage after 1.5 seconds, with no click sound, ad request or event of its own.
void ModeSelection::showAd() {
    Invoke("changeScene", 1.5f, [this] { changeScene(); });
}

void ModeSelection::toggleStorePanel(bool val) {
    if (store) {
        store->SetActive(val);
    }
    // The event is logged even when the scene has no store panel attached.
    LogHelper::LogSceneEvent(val ? "_StoreOpenBTN_Clicked" : "_StoreCloseBTN_Clicked");
}

void ModeSelection::toggleSettings(bool val) {
    if (setting) {
        setting->SetActive(val);
    }
    LogHelper::LogSceneEvent(val ? "_SettingsOpenBTN_Clicked" : "_SettingsCloseBTN_Clicked");
}

void ModeSelection::leaveWithInterstitial(const std::string& target, const char* eventSuffix) {
    audio::Play(btnSound);
    // Stored before the load is requested, so the request is already in place when the next scene
    // starts. ModeSelected may have set it too; writing the same value twice does no harm.
    PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, SceneHandOff::AdRequestPending);
    SceneHandOff::loadSceneViaLoadingScreen(target);
    // The load waits for the end of the frame, so the event still carries this screen's name.
    LogHelper::LogSceneEvent(eventSuffix);
}

} // namespace tv
