/*
 * Leads the player from track to race type, mode and level, keeping each choice in GameConstants
 * for later scenes. Levels sit on pages switched by a running counter, and picks are checked with
 * the rule that LevelSelection also uses. An open level goes on to the map choice, mostly by way
 * of leaveBehindOverlay, while LoadScreen reaches the same scene through a background load.
 */
#include "frontend/menus/TrackSelection.h"

#include "frontend/menus/LevelSelection.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

namespace tv {

using prefs::PlayerPrefs;

void TrackSelection::Start() {
    audio::AudioListener::setPause(false);
    core::Time::setTimeScale(1.0f);
    Invoke("hideBannerAD", kHideBannerDelay, [this] { hideBannerAD(); });
}

// Shows the plain digits of the balance, not the format that CoinBalance::Text gives on the other
// screens.
void TrackSelection::Update() {
    if (cash) {
        const int coins = CoinBalance::Get();
        cash->text = cashShown_.Get(coins, [coins] { return std::to_string(coins); });
    }
}

void TrackSelection::nextLevels() {
    ++levelsPanel;
    showPage();
}

void TrackSelection::prevLevels() {
    --levelsPanel;
    showPage();
}

// Counter values such as -1 and 3 both show page 0, so stepping past either end lands on the first
// page.
void TrackSelection::showPage() {
    // The counter runs unbounded; every value but 1 and 2 falls back to the first page.
    const std::size_t shown = levelsPanel == 1 ? 1 : levelsPanel == 2 ? 2 : 0;
    // Each page is set on every call, so at most one is visible, and pages from index 3 on stay
    // hidden. Empty entries are skipped.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (auto* pageObject = levels[i].get()) {
            pageObject->SetActive(i == shown);
        }
    }
}

// Besides storing the track, this swaps the track list for the race type panel, which is the next
// step of the choice.
void TrackSelection::activeTrack(int num) {
    GameConstants::activeTrack = num;
    if (trackObj) {
        trackObj->SetActive(false);
    }
    if (RaceType) {
        RaceType->SetActive(true);
    }
}

// Stores the number unchecked; selectLevel is what turns away modes other than 1 and 2.
void TrackSelection::activeMode(int num) {
    GameConstants::activeMode = num;
}

// An unsupported mode ends in silence, before the click. A locked level clicks in both modes, but
// the locked panel opens in mode 2 only.
void TrackSelection::selectLevel(int num) {
    const int mode = GameConstants::activeMode;
    if (mode != 1 && mode != 2) {
        return;
    }
    audio::Play(btnSound);
    if (LevelSelection::isOpenInMode(mode, num)) {
        openLevel(num);
    } else if (mode == 2 && lockedPanel) {
        lockedPanel->SetActive(true);
    }
}

// Makes no lock test of its own, so callers must have checked the level, as selectLevel does. The
// level is stored before toSelectMap asks for the next scene.
void TrackSelection::openLevel(int num) {
    showLoading();
    GameConstants::activeLevel = num;
    toSelectMap();
}

void TrackSelection::toSelectMap() {
    leaveBehindOverlay(SceneNames::kSelectMap);
}

void TrackSelection::toGarageSelection() {
    leaveBehindOverlay(SceneNames::kGarageSelection);
}

void TrackSelection::toVehicleSelection() {
    leaveBehindOverlay(SceneNames::kVehicleSelection);
}

void TrackSelection::toModeSelection() {
    leaveBehindOverlay(SceneNames::kModeSelection);
}

void TrackSelection::toMainMenu() {
    leaveBehindOverlay(SceneNames::kMainMenu);
}

void TrackSelection::toProfileSelection() {
    leaveBehindOverlay(SceneNames::kProfileSelection);
}

// Loads the driving scene directly, without the loading screen that leaveBehindOverlay goes
// through.
void TrackSelection::toGamePlay() {
    audio::Play(btnSound);
    showLoading();
    core::SceneManager::LoadScene(SceneNames::kGamePlay);
}

// The overlay goes up before the load is requested, so it already covers this screen while the
// change is under way.
void TrackSelection::leaveBehindOverlay(const std::string& target) {
    audio::Play(btnSound);
    showLoading();
    SceneHandOff::loadSceneViaLoadingScreen(target);
}

void TrackSelection::LoadScreen() {
    StartCoroutine(backgroundLoad());
}

core::Routine TrackSelection::backgroundLoad() {
    showLoading();
    async = core::SceneManager::LoadSceneAsync(SceneNames::kSelectMap);
    // Sharing this routine also brings its fallback: if no load could be started, the fallback
    // scene opens and the player is not left behind the overlay.
    co_await StartCoroutine(LevelSelection::FollowBackgroundLoad(async));
}

void TrackSelection::toggleStorePanel(bool val) {
    if (storePanel) {
        storePanel->SetActive(val);
    }
}

// True means open, in mode 1, whatever activeMode holds.
bool TrackSelection::checkIfLocked(int leveltoCheck) const {
    return LevelSelection::isOpenInMode(1, leveltoCheck);
}

// Unlike checkIfLocked this is more than a query: a locked level also opens the locked panel, so
// do not call it just to read the state.
bool TrackSelection::checkIfLocked1(int leveltoCheck) {
    const bool open = LevelSelection::isOpenInMode(2, leveltoCheck);
    if (!open && lockedPanel) {
        lockedPanel->SetActive(true);
    }
    return open;
}

// Both stay as buttons of the scene; the level page opens every button itself and shows no banner.
void TrackSelection::checkLevelsAreLocked() {}

void TrackSelection::hideBannerAD() {}

// The overlay is not taken down again in this code, so it belongs on paths that leave the screen.
void TrackSelection::showLoading() {
    if (loading) {
        loading->SetActive(true);
    }
}

} // namespace tv
