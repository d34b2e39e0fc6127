/*
 * Shows which levels of GameConstants::activeMode are open and carries a pick through to the
 * garage. Start removes the locks of the unlocked levels; selectLevel checks the pick again,
 * stores it in activeLevel and starts a chain of LoadScreen, showAd, changeScene and
 * backgroundLoad. The loading overlay covers that whole chain. The open test and the routine that
 * follows a load are static, so another level screen can use them without an instance.
 */
#include "frontend/menus/LevelSelection.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

namespace tv {

using prefs::PlayerPrefs;

namespace {

// The default of 1 opens the first level when nothing is stored yet. Other modes give 0, which
// opens none.
int highestUnlocked(int mode) {
    if (mode == 1) {
        return PlayerPrefs::GetInt(GameConstants::unlockedLevels, 1);
    }
    if (mode == 2) {
        return PlayerPrefs::GetInt(GameConstants::unlockedLevels1, 1);
    }
    return 0;
}

} // namespace

bool LevelSelection::isOpenInMode(int mode, int num) {
    // The lower bound matters in modes without levels: there the highest is 0, and level 0 would
    // otherwise pass as open.
    return highestUnlocked(mode) >= num && num >= 1;
}

void LevelSelection::Start() {
    checkLevelsAreLocked();
    audio::AudioListener::setPause(false);
    GameConstants::activeScene = kScreenNumber;
    core::Time::setTimeScale(1.0f);
}

void LevelSelection::checkLevelsAreLocked() {
    const int n = highestUnlocked(GameConstants::activeMode);
    // Lock i belongs to level i + 1, so a highest level of 3 clears indexes 0 to 2. Later locks
    // keep the state the scene gave them, and an empty entry is skipped without ending the loop.
    for (std::size_t i = 0; i < locks.size() && static_cast<int>(i) < n; ++i) {
        core::GameObject* lock = locks[i].get();
        if (lock == nullptr) {
            continue;
        }
        // Look the button up before the lock goes: a hidden lock hides the buttons on it from the search.
        if (auto* button = lock->GetComponentInParent<ui::Button>()) {
            button->interactable = true;
        }
        lock->SetActive(false);
    }
}

// True means that the level is open, in mode 1 whatever activeMode says; checkIfLocked1 answers
// the same for mode 2.
bool LevelSelection::checkIfLocked(int leveltoCheck) const {
    return isOpenInMode(1, leveltoCheck);
}

bool LevelSelection::checkIfLocked1(int leveltoCheck) const {
    return isOpenInMode(2, leveltoCheck);
}

void LevelSelection::selectLevel(int num) {
    audio::Play(btnSound);
    // A locked level ends here after the click sound, leaving activeLevel as it was.
    if (!isOpenInMode(GameConstants::activeMode, num)) {
        return;
    }
    GameConstants::activeLevel = num;
    LoadScreen();
}

// The overlay goes up at once, then two waits of kStepDelay follow, here and in showAd, so the
// load begins about 3 seconds after the pick.
void LevelSelection::LoadScreen() {
    audio::Play(btnSound);
    showLoading();
    Invoke("showAd", kStepDelay, [this] { showAd(); });
}

void LevelSelection::showAd() {
    Invoke("changeScene", kStepDelay, [this] { changeScene(); });
}

void LevelSelection::changeScene() {
    StartCoroutine(backgroundLoad());
}

core::Routine LevelSelection::backgroundLoad() {
    showLoading();
    async = core::SceneManager::LoadSceneAsync(SceneNames::kGarageSelection);
    co_await StartCoroutine(FollowBackgroundLoad(async));
}

// The pointer is taken by value so that the coroutine keeps the operation alive while it is
// suspended between frames.
core::Routine LevelSelection::FollowBackgroundLoad(std::shared_ptr<core::AsyncOperation> load) {
    if (!load) {
        // Not a scene of the build (the loader has logged it): the overlay would otherwise stay up for good.
        core::SceneManager::LoadScene(SceneHandOff::kFallbackScene);
        co_return;
    }
    load->allowSceneActivation = true;
    while (!load->isDone()) {
        if (load->progress() == 0.9f) {
            load->allowSceneActivation = true;
            core::Debug::Log("1");
        }
        // Hands control back once per pass; without it the loop would hold up the frame that the
        // load needs to finish.
        co_await core::WaitForNextFrame{};
    }
}

// Records no level, so the driving scene gets whatever activeLevel already holds.
void LevelSelection::toGamePlay() {
    audio::Play(btnSound);
    showLoading();
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kGamePlay);
}

void LevelSelection::toCharacterSelection() {
    audio::Play(btnSound);
    showLoading();
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kCharacterSelection);
}

void LevelSelection::toVehicleSelection() {
    audio::Play(btnSound);
    showLoading();
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kVehicleSelection);
}

void LevelSelection::toModeSelection() {
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kModeSelection);
}

void LevelSelection::toMainMenu() {
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kMainMenu);
}

void LevelSelection::toggleStorePanel(bool val) {
    if (storePanel) {
        storePanel->SetActive(val);
    }
}

// Nothing in this class hides the overlay again; it goes away with the scene, so call this only on
// the way out.
void LevelSelection::showLoading() {
    if (loading) {
        loading->SetActive(true);
    }
}

} // namespace tv
