/*
 * Runs the driving scene: it resets the shared game state at the start, checks fuel, mission
 * failure and the score each frame, and carries out the actions of the scene's buttons. Much of
 * the work goes to static helpers for fuel, car reset, car entry and mission outcome, which get
 * this manager's fields through the Parts builders. The GameConstants flags and the time scale are
 * shared by many of these methods, so a method that stops or slows time relies on a later one to
 * set it back to 1. Steps that must come later are started with Invoke.
 */
#include "game/driving/GamePlayManager.h"

#include "ads/manager/AdHandler.h"
#include "analytics/LogHelper.h"
#include "game/cars/CarComponents.h"
#include "game/cars/CarEntry.h"
#include "game/cars/CarResetButton.h"
#include "game/cars/FuelWatch.h"
#include "game/cars/TrafficRetarget.h"
#include "game/driving/DoneSceneFadeInOut.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/PlayTimeReport.h"
#include "game/missions/LevelManager.h"
#include "game/missions/LevelUnlock.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionOutcome.h"
#include "game/missions/RatePrompt.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/engine/Application.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/packages/ColorGrading.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <glm/vec2.hpp>

#include <string>

namespace tv {

namespace {

constexpr const char* kOpenWorld = "Open_World";
constexpr float kMusicVolume = 0.15f;
constexpr float kNoThanksAfter = 2.0f;
constexpr float kContinueAfter = 3.0f;
constexpr int kCompletionBonus = 100;
constexpr float kOfferSlowMotion = 0.4f;
constexpr float kOfferSlowMotionSeconds = 0.8f;
constexpr float kDeathSlowMotion = 0.3f;

// Every scene change leaves through the scene-change screen, whose bar runs on scaled time: leaving at time
// scale 0 (from the pause or fail panel) would leave that bar standing still for good, so the scale goes back
// to 1 with every hand-off.
void handOff(const std::string& target) {
    core::Time::setTimeScale(1.0f);
    SceneHandOff::loadSceneViaLoadingScreen(target);
}

// The braces fill the fields by position: gauge, panel, panelShown. They are references, so the
// flag the watch sets is this manager's fuelChecked and lasts from frame to frame.
FuelWatch::Parts fuelParts(GamePlayManager& gpm) {
    return {gpm.fillFuel, gpm.fuelPanel, gpm.fuelChecked};
}

MissionOutcome::Parts outcomeParts(GamePlayManager& gpm) {
    return {
        gpm.player,  gpm.mainCam, gpm.mainCanvas, gpm.levelFailPanel, gpm.levelCompletePanel, gpm.Button2x,
        gpm.buttons, gpm.lm,      gpm.Mm,         gpm.oneTimeCheck};
}

CarEntry::Parts entryParts(GamePlayManager& gpm) {
    return {gpm.driver(),   gpm.tempplayer, gpm.tempdummy, gpm.trafficCar,    gpm.getPostionOut,
            gpm.CC,         gpm.particles,  gpm.intract1,  gpm.missionPanel,  gpm.tpsCanvas,
            gpm.raceCanvas, gpm.TPSCam,     gpm.mainCam,   gpm.chaseCamera(), gpm.fuelCheck};
}

// The manager passes itself as the behaviour that runs the unlock timer, and the callback captures
// it by reference, so the manager has to outlive both.
CarResetButton::Parts resetParts(GamePlayManager& gpm) {
    return {gpm, gpm.resetBtn, gpm.resetBtnCheck, gpm.resetCount, [&gpm] { gpm.showInterstitial(); }};
}

} // namespace

// ------------------------------------------------------------------------------------------------------
// Scene start and per-frame checks

void GamePlayManager::Awake() {
    GameConstants::isGP = true;
    // The music object is looked up by tag; a scene without one, or one without an audio source,
    // simply keeps its volume as it is.
    if (core::GameObject* music = core::GameObject::FindWithTag("Music")) {
        if (auto* source = music->GetComponent<audio::AudioSource>()) {
            source->setVolume(kMusicVolume);
        }
    }
}

void GamePlayManager::Start() {
    startMode();
    // Leaving from the pause panel doesn't pass through resumeGame, so the listener can still be
    // paused when this scene starts again.
    audio::AudioListener::setPause(false);
    // These values are static and outlive the scene. An isLevelFail left over from the last run,
    // for instance, would call GameOver as soon as a mission is on.
    GameConstants::isLevelComplete = false;
    GameConstants::isLevelFail = false;
    GameConstants::pauseCheck = false;
    GameConstants::isDead = false;
    GameConstants::timeCompleteCheck = false;
    GameConstants::firstObjectiveCleared = false;
    GameConstants::enemyDeadCount = 0;
    GameConstants::Score = 0;
    GameConstants::hitCount = 0;
    // With a count of zero or less the counter reads "AD" in place of a number.
    if (GameConstants::nosCount <= 0) {
        ui::SetText(nosCounter, "AD");
        nitro_.SetTouchEnabled(false);
    } else {
        ui::SetText(nosCounter, std::to_string(GameConstants::nosCount));
    }
    core::Time::setTimeScale(1.0f);
    LogHelper::LogSceneEvent("_SceneStarted");
}

void GamePlayManager::Update() {
    FuelWatch::Check(playerCar(), fuelParts(*this));
    // isLevelFail stays set after a failure, so without oneTimeCheck the fail handling and its log
    // entry would repeat every frame.
    if (GameConstants::isLevelFail && !oneTimeCheck && Mm && Mm->isInMission) {
        GameOver();
        oneTimeCheck = true;
    }
    // The drift total is added to the score once. While DSM is missing newCheck stays false, so
    // the next frame tries again.
    if (GameConstants::firstObjectiveCleared && !newCheck && DSM) {
        GameConstants::Score += DSM->mainScore;
        newCheck = true;
    }
}

// ------------------------------------------------------------------------------------------------------
// Mission failure and completion

void GamePlayManager::GameOver() {
    MissionOutcome::Fail(outcomeParts(*this));
    LogHelper::MissionOrLevelFailEventLog(kOpenWorld, GameConstants::activeLevel);
    // Time stands still behind the fail panel until something sets the scale again, as handOff
    // does on the way out of the scene.
    core::Time::setTimeScale(0.0f);
}

void GamePlayManager::LevelComplete() {
    MissionOutcome::Complete(outcomeParts(*this), playerCar());
    // Mode 1 alone pays coins here: kCompletionPay and a bonus of 100, added separately and each
    // shown in its own text.
    if (GameConstants::activeMode == 1) {
        CoinBalance::Add(kCompletionPay);
        ui::SetText(completeText, std::to_string(kCompletionPay));
        ui::SetText(bonusText, std::to_string(kCompletionBonus));
        CoinBalance::Add(kCompletionBonus);
    }
    // Shows noThanks two seconds later instead of together with the panel; continueBtn1 hides it
    // again.
    Invoke("onthnaks", kNoThanksAfter, [this] { onthnaks(); });
    GameConstants::isLevelComplete = true;
    LogHelper::MissionOrLevelCompletedEventLog(kOpenWorld, GameConstants::activeLevel);
    toggleRatePanel(true);
}

void GamePlayManager::onthnaks() {
    core::SetActive(noThanks, true);
    LogHelper::LogSceneEvent("_NoThanksBTN_Clicked");
}

// First half of continuing after a completed mission: the loading panel stays up for 3 s, then
// continueBtn1 puts the scene back and takes the panel away.
void GamePlayManager::continueBtn() {
    core::Time::setTimeScale(1.0f);
    audio::Play(BtnSound);
    core::SetActive(loadingPanel1, true);
    Invoke("continueBtn1", kContinueAfter, [this] { continueBtn1(); });
}

void GamePlayManager::continueBtn1() {
    if (Mm) {
        Mm->CompleteMission();
    }
    core::SetActive(loadingPanel1, false);
    core::SetActive(noThanks, false);
    // noThanks hidden and Button2x shown is the state the next completion starts from.
    core::SetActive(Button2x, true);
    GameConstants::isLevelComplete = false;
    core::SetActive(missionPanel, false);
    core::Time::setTimeScale(1.0f);
    slideMissionPanel(glm::vec2(0.0f, kMissionPanelHiddenY), 0.2f);
    core::SetActive(mainCanvas, true);
    core::SetActive(levelCompletePanel, false);
    core::SetActive(player, true);
    if (lm) {
        core::SetActive(lm->traffic, true);
    }
    if (TC) {
        // Comes after the player and the traffic are switched on again, so the traffic is pointed
        // at the player as it is now.
        TC->NewCar();
    }
    if (lm) {
        core::SetActive(lm->carEnter, true);
    }
    MissionOutcome::SetEngineAudio(playerCar(), true);
}

// ------------------------------------------------------------------------------------------------------
// The scene's rewarded advert, interstitials and the rate prompt

void GamePlayManager::showConsoliRewardedAd(int val) {
    rewards_.Request(val);
}

void GamePlayManager::handleRewardFail() {
    ui::SetText(rewardText, "No Reward at the Moment or No Internet!");
}

void GamePlayManager::setBackCheck() {
    oneTimeRewardCheck = false;
}

void GamePlayManager::showInterstitial() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->showWaitInterstitial();
    }
    // Written whether or not an AdHandler was found, so the pending mark doesn't depend on the
    // scene having one.
    prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

// Leaves a pending mark under its own key and, unlike showInterstitial, asks no AdHandler for an
// advert.
void GamePlayManager::setLoadingAD() {
    prefs::PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, SceneHandOff::AdRequestPending);
}

void GamePlayManager::toLevelSelection() {
    handOff(SceneNames::kLevelSelection);
}

void GamePlayManager::RateUs() {
    audio::Play(BtnSound);
    core::Application::OpenURL(GameConstants::rateUsLink);
    prefs::PlayerPrefs::SetInt(GameConstants::rateUs, 1);
    // Saved at once because the link takes the player out of the game, which may be closed before
    // another save.
    prefs::PlayerPrefs::Save();
    LogHelper::LogSceneEvent("_RateUsBTN_Clicked");
    toggleRatePanel(false);
}

// Closing always takes effect, but opening is a request: RatePrompt decides whether the prompt is
// due, so a call with true may show nothing.
void GamePlayManager::toggleRatePanel(bool val) {
    if (!val) {
        core::SetActive(rateUsPanel, false);
        LogHelper::LogSceneEvent("_RateUsClosed");
        return;
    }
    if (RatePrompt::DueAfterCompletion()) {
        core::SetActive(rateUsPanel, true);
        LogHelper::LogSceneEvent("_RateUsOpened");
    }
}

// ------------------------------------------------------------------------------------------------------
// The mission offer's slide and the death scene

void GamePlayManager::missonPanelUp() {
    // The panel takes one second to slide in while the game runs at 0.4 of its speed; TimescaleTo1
    // is scheduled to end the slow motion.
    slideMissionPanel(glm::vec2(0.0f, 0.0f), 1.0f);
    core::Time::setTimeScale(kOfferSlowMotion);
    Invoke("TimescaleTo1", kOfferSlowMotionSeconds, [this] { TimescaleTo1(); });
}

void GamePlayManager::TimescaleTo1() {
    core::Time::setTimeScale(1.0f);
}

void GamePlayManager::missonPanelDown() {
    // Ends the offer's slow motion at once, without waiting for the TimescaleTo1 timer that
    // missonPanelUp started.
    core::Time::setTimeScale(1.0f);
    slideMissionPanel(glm::vec2(0.0f, kMissionPanelHiddenY), 0.2f);
}

// An anchored y of 0 is the shown position and kMissionPanelHiddenY the hidden one. Without
// missionPanel1 nothing slides, though the callers still change the time scale.
void GamePlayManager::slideMissionPanel(glm::vec2 to, float seconds) {
    if (missionPanel1) {
        tween::Tweens::AnchorPos(*missionPanel1, to, seconds);
    }
}

void GamePlayManager::deathScene() {
    core::SetActive(mainCanvas, false);
    if (mainCam) {
        if (auto* grading = mainCam->GetComponentInChildren<packages::ColorGrading>(true)) {
            // Cleared before the effect is enabled, so the grading doesn't come up with the lookup
            // texture it had before.
            grading->lookupTexture.clear();
            grading->setEnabled(true);
        }
    }
    // Slowed, not stopped: at 0.3, one real second moves the game on by 0.3 s.
    core::Time::setTimeScale(kDeathSlowMotion);
}

// ------------------------------------------------------------------------------------------------------
// Pause, scene changes and the level unlock

void GamePlayManager::pauseGame() {
    // The listener, pauseCheck, the time scale, updateCheck and the panel are each set back in
    // resumeGame, so a new step here needs its reverse there.
    audio::AudioListener::setPause(true);
    GameConstants::pauseCheck = true;
    audio::Play(BtnSound);
    core::Time::setTimeScale(0.0f);
    updateCheck = false;
    core::SetActive(pausePanel, true);
    LogHelper::LogSceneEvent("_GamePausedBTN_Clicked");
}

void GamePlayManager::resumeGame() {
    audio::AudioListener::setPause(false);
    Invoke("testing1", 0.4f, [this] { testing1(); });
    audio::Play(BtnSound);
    updateCheck = true;
    core::SetActive(pausePanel, false);
    core::Time::setTimeScale(1.0f);
    GameConstants::pauseCheck = false;
    LogHelper::LogSceneEvent("_GameResumedBTN_Clicked");
}

void GamePlayManager::testing1() {
    GameConstants::pauseCheck = false;
}

void GamePlayManager::toMainMenu() {
    audio::Play(BtnSound);
    handOff(SceneNames::kMainMenu);
    LogHelper::LogSceneEvent("_ToMainMenu_Clicked");
    core::Time::setTimeScale(1.0f);
}

void GamePlayManager::toMainMenuWithAd() {
    toMainMenu();
}

void GamePlayManager::changeScene() {
    handOff(SceneNames::kMainMenu);
}

// Asks for no advert itself; it leaves for the main menu 1.5 s later through changeScene.
void GamePlayManager::showAd() {
    Invoke("changeScene", 1.5f, [this] { changeScene(); });
}

void GamePlayManager::restartGame() {
    audio::Play(BtnSound);
    core::Time::setTimeScale(1.0f);
    // After a completion the level number steps back by one, so 5 restarts as 4; otherwise it
    // stays. Start clears isLevelComplete, so restarting again before another completion doesn't
    // step back further.
    if (GameConstants::isLevelComplete) {
        GameConstants::activeLevel -= 1;
    }
    // The target is the active scene's own name, so the same scene is loaded afresh and Start
    // resets the shared state.
    handOff(core::SceneManager::GetActiveScene().name);
    LogHelper::LogSceneEvent("_ToRestart_Clicked");
}

void GamePlayManager::restartGameWithAd() {
    audio::Play(BtnSound);
    core::Time::setTimeScale(1.0f);
    handOff(core::SceneManager::GetActiveScene().name);
    LogHelper::LogSceneEvent("_ToRestart_Clicked");
}

void GamePlayManager::nextLevel() {
    LevelUnlock::Next();
}

void GamePlayManager::gotoLevelSelection() {
    audio::Play(BtnSound);
    handOff(SceneNames::kLevelSelection);
}

void GamePlayManager::gotoVehicleSelection() {
    audio::Play(BtnSound);
    handOff(SceneNames::kVehicleSelection);
}

void GamePlayManager::toggleConfirmPanel(bool val) {
    // The confirm panel takes the fail panel's place and gives it back on cancelling, so the two
    // aren't left up together.
    if (val) {
        core::SetActive(levelFailPanel, false);
        core::SetActive(confirmPanel, true);
        updateCheck = false;
    } else {
        core::SetActive(confirmPanel, false);
        core::SetActive(levelFailPanel, true);
    }
}

void GamePlayManager::toggleComplatePanel(bool val) {
    if (val) {
        core::SetActive(levelCompletePanel, true);
    } else {
        // Opening the panel leaves the time scale alone, while closing it makes sure the game runs
        // at normal speed.
        core::Time::setTimeScale(1.0f);
        core::SetActive(levelCompletePanel, false);
    }
}

// Only flips the fader's direction; the fader does the easing in its own Update. The overlay moves
// toward black for one second, then endFade turns it back toward clear.
void GamePlayManager::startFade() {
    if (fadingImg) {
        fadingImg->toggleFade = false;
    }
    Invoke("endFade", 1.0f, [this] { endFade(); });
}

void GamePlayManager::endFade() {
    if (fadingImg) {
        fadingImg->toggleFade = true;
    }
}

void GamePlayManager::loadedAd() {}

// ------------------------------------------------------------------------------------------------------
// The quit report

void GamePlayManager::OnApplicationQuit() {
    LogHelper::LogSceneEvent("_GameExited1");
    logGameTime();
    // Comes last, so that anything stored while the quit is being reported is saved too.
    prefs::PlayerPrefs::Save();
}

void GamePlayManager::logGameTime() {
    PlayTimeReport::Log(core::Time::time());
}

// ------------------------------------------------------------------------------------------------------
// Car controls: nitro, fuel, reset, presets and brake lights

void GamePlayManager::racePressed() {
    // A press that nitro_ turns down becomes a request for the rewarded advert with number 4.
    if (!nitro_.Press()) {
        showConsoliRewardedAd(4);
    }
}

void GamePlayManager::raceUnpressed() {
    nitro_.Stop();
}

void GamePlayManager::LateUpdate() {
    // LateUpdate follows the frame's Update calls, so coins paid by a drift that ended in this
    // frame already show.
    coins_.Show(cashText);
    nitro_.Drain();
}

void GamePlayManager::refueled() {
    FuelWatch::Refuel(playerCar(), fuelParts(*this));
}

void GamePlayManager::resetCar() {
    CarResetButton::Press(playerCar(), resetParts(*this));
}

void GamePlayManager::startMode() {
    // The preset lives in the shared CarSettings, so a choice made earlier would carry over; each
    // start goes back to the default with drift scoring off.
    choosePreset(packages::CarSettings::kDefaultBehaviourType, false);
}

void GamePlayManager::driftMode(int index) {
    choosePreset(index, true);
    LogHelper::LogSceneEvent("_DriftModwweBTN_Clicked");
}

void GamePlayManager::raceMode(int index) {
    choosePreset(index, false);
    LogHelper::LogSceneEvent("_RaceModeBTN_Clicked");
}

// Drift scoring and its panel go on or off together; the car, when there is one, takes the preset at once.
void GamePlayManager::choosePreset(int index, bool driftScoring) {
    core::SetActive(driftPanel, driftScoring);
    // Switching the scorer on runs its OnEnable, which looks up the player's current car again.
    core::SetActive(DSM, driftScoring);
    // Has to come before UpdateBehaviour, which makes the driven car take up the shared setting.
    packages::CarSettings::Instance().SetBehaviourType(index);
    if (auto* car = playerCar()) {
        car->UpdateBehaviour();
    }
}

void GamePlayManager::breakApplied() {
    // The brake buttons act on CC, not on playerCar(), and do nothing while CC is empty.
    if (CC) {
        CC->BrakeApplied(true);
    }
}

void GamePlayManager::breakrelased() {
    if (CC) {
        CC->BrakeRelease(true);
    }
}

// ------------------------------------------------------------------------------------------------------
// Getting in and out of cars, and the driven car and camera

void GamePlayManager::GetIn() {
    // The car is looked up before the call begins, so CarEntry gets the one belonging to `player`
    // at that moment, even if `player` changes during the call.
    CarEntry::GetIn(playerCar(), entryParts(*this));
}

void GamePlayManager::GetOut() {
    CarEntry::GetOut(playerCar(), entryParts(*this));
}

// Null while the player object carries no CarController, which the callers treat as being on foot.
// It asks for the present `player` on each call, so the result follows getting in and out; don't
// keep it across a change of player.
packages::CarController* GamePlayManager::playerCar() const {
    return playerCar_.Of(player.get());
}

packages::CarCamera* GamePlayManager::chaseCamera() const {
    // Null without a main camera, and also when that camera has no CarCamera.
    return mainCam ? mainCam->GetComponent<packages::CarCamera>() : nullptr;
}

CarEntry::Driver GamePlayManager::driver() {
    return {player, human, DSM, TC, Mm, lm};
}

} // namespace tv
