#include "game/driving/GamePlayManager.h"

#include "ads/AdHandler.h"
#include "ads/AdsManager.h"
#include "ads/LogHelper.h"
#include "ads/Q7MAdHandler.h"
#include "game/cars/CarComponents.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DoneSceneFadeInOut.h"
#include "game/driving/DriftScoreManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TextFormat.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/packages/ColorGrading.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerHold.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>

namespace tv {

namespace {

constexpr const char* kOpenWorld = "Open_World";
constexpr float kMusicVolume = 0.15f;
constexpr float kRewardGuardSeconds = 0.5f;
constexpr float kNoThanksAfter = 2.0f;
constexpr float kContinueAfter = 3.0f;
constexpr int kCompletionPay = 500;
constexpr int kCompletionBonus = 100;
constexpr int kDoubleRewardPay = 500;
constexpr float kOfferSlowMotion = 0.4f;
constexpr float kOfferSlowMotionSeconds = 0.8f;
constexpr float kDeathSlowMotion = 0.3f;
// The nitro bar drains from full to the end mark in 6 s of scaled time.
constexpr float kNosBarEnd = 0.1f;
constexpr float kNosDrainPerSecond = 0.15f;
// A reset lifts the car 2 m and moves it 5 m along its parent's z axis.
constexpr glm::vec3 kResetLift{0.0f, 2.0f, 5.0f};
constexpr float kResetLockSeconds = 1.0f;
constexpr int kResetsAfterInterstitial = 2;
constexpr float kParkedCameraDistance = 6.3f;
constexpr float kParkedCameraHeight = 1.51f;
// Getting out puts the character this far behind the car along the world z axis.
constexpr float kStepOutBehind = 4.0f;

ui::PointerHold* touchButton(const core::Ref<core::GameObject>& object) {
    return object ? object->GetComponent<ui::PointerHold>() : nullptr;
}

void show(const core::Ref<core::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void setText(const core::Ref<ui::Text>& text, const std::string& value) {
    if (text) {
        text->text = value;
    }
}

void addCoins(int coins) {
    prefs::PlayerPrefs::SetInt(GameConstants::currency,
                               prefs::PlayerPrefs::GetInt(GameConstants::currency) + coins);
}

// Every scene change leaves through the scene-change screen, whose bar runs on scaled time: leaving at time
// scale 0 (from the pause or fail panel) would leave that bar standing still for good, so the scale goes back
// to 1 with every hand-off.
void handOff(const std::string& target) {
    core::Time::setTimeScale(1.0f);
    SceneHandOff::loadSceneViaLoadingScreen(target);
}

} // namespace

void GamePlayManager::sendEvent(const char* suffix) {
    LogHelper::LogGAEvent(core::SceneManager::GetActiveScene().name + suffix);
}

void GamePlayManager::playClick() const {
    if (BtnSound) {
        BtnSound->Play();
    }
}

// ------------------------------------------------------------------------------------------------------
// Scene start and per-frame checks

void GamePlayManager::Awake() {
    GameConstants::isGP = true;
    if (core::GameObject* music = core::GameObject::FindWithTag("Music")) {
        if (auto* source = music->GetComponent<audio::AudioSource>()) {
            source->setVolume(kMusicVolume);
        }
    }
}

void GamePlayManager::Start() {
    startMode();
    audio::AudioListener::setPause(false);
    GameConstants::isLevelComplete = false;
    GameConstants::isLevelFail = false;
    GameConstants::pauseCheck = false;
    GameConstants::isDead = false;
    GameConstants::timeCompleteCheck = false;
    GameConstants::firstObjectiveCleared = false;
    GameConstants::enemyDeadCount = 0;
    GameConstants::Score = 0;
    GameConstants::hitCount = 0;
    if (GameConstants::nosCount <= 0) {
        setText(nosCounter, "AD");
        setNosTouchEnabled(false);
    } else {
        setText(nosCounter, std::to_string(GameConstants::nosCount));
    }
    core::Time::setTimeScale(1.0f);
    sendEvent("_SceneStarted");
}

void GamePlayManager::Update() {
    checkFuel();
    if (GameConstants::isLevelFail && !oneTimeCheck && Mm && Mm->isInMission) {
        GameOver();
        oneTimeCheck = true;
    }
    if (GameConstants::firstObjectiveCleared && !newCheck && DSM) {
        GameConstants::Score += DSM->mainScore;
        newCheck = true;
    }
}

// ------------------------------------------------------------------------------------------------------
// Mission failure and completion

void GamePlayManager::GameOver() {
    if (lm) {
        show(lm->celebCam, false);
    }
    show(mainCam, true);
    show(player, false);
    show(mainCanvas, true);
    GameConstants::isDead = true;
    oneTimeCheck = false;
    restCountdown(true);
    show(levelFailPanel, true);
    LogHelper::MissionOrLevelFailEventLog(kOpenWorld, GameConstants::activeLevel);
    core::Time::setTimeScale(0.0f);
}

void GamePlayManager::LevelComplete() {
    show(player, true);
    if (auto* body = playerBody()) {
        body->setIsKinematic(false);
    }
    show(mainCanvas, false);
    show(levelCompletePanel, true);
    if (lm) {
        show(lm->cutsceneParking, false);
    }
    show(mainCam, true);
    oneTimeCheck = false;
    restCountdown(false);
    show(Button2x, true);
    show(buttons, false);
    setEngineAudio(false);
    if (Mm) {
        Mm->stopmission();
    }
    if (lm) {
        for (const auto& level : lm->levels) {
            show(level, false);
        }
        for (const auto& cutscene : lm->cutsceneCheckpoints) {
            show(cutscene, false);
        }
    }
    if (GameConstants::activeMode == 1) {
        addCoins(kCompletionPay);
        setText(completeText, std::to_string(kCompletionPay));
        setText(bonusText, std::to_string(kCompletionBonus));
        addCoins(kCompletionBonus);
    }
    Invoke("onthnaks", kNoThanksAfter, [this] { onthnaks(); });
    GameConstants::isLevelComplete = true;
    LogHelper::MissionOrLevelCompletedEventLog(kOpenWorld, GameConstants::activeLevel);
    toggleRatePanel(true);
}

void GamePlayManager::onthnaks() {
    show(noThanks, true);
    sendEvent("_NoThanksBTN_Clicked");
}

void GamePlayManager::continueBtn() {
    core::Time::setTimeScale(1.0f);
    playClick();
    show(loadingPanel1, true);
    Invoke("continueBtn1", kContinueAfter, [this] { continueBtn1(); });
}

void GamePlayManager::continueBtn1() {
    if (Mm) {
        Mm->CompleteMission();
    }
    show(loadingPanel1, false);
    show(noThanks, false);
    show(Button2x, true);
    GameConstants::isLevelComplete = false;
    show(missionPanel, false);
    core::Time::setTimeScale(1.0f);
    slideMissionPanel(glm::vec2(0.0f, kMissionPanelHiddenY), 0.2f);
    show(mainCanvas, true);
    show(levelCompletePanel, false);
    show(player, true);
    if (lm) {
        show(lm->traffic, true);
    }
    if (TC) {
        TC->NewCar();
    }
    if (lm) {
        show(lm->carEnter, true);
    }
    setEngineAudio(true);
}

// ------------------------------------------------------------------------------------------------------
// The scene's rewarded advert, interstitials and the rate prompt

void GamePlayManager::showConsoliRewardedAd(int val) {
    if (oneTimeRewardCheck && !rewardGuardLapsedWhileStill()) {
        return;
    }
    AdsManager* ads = AdsManager::instance();
    if (ads == nullptr) {
        return;
    }
    GameConstants::activeReward = val;
    // The ad manager outlives this scene; its stored actions must not reach a manager that is gone.
    core::Ref<GamePlayManager> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) {
                self->grantReward();
            }
        },
        [self] {
            if (self) {
                self->handleRewardFail();
            }
        });
    oneTimeRewardCheck = true;
    rewardAskedAt_ = core::Time::unscaledTime();
    CancelInvoke("setBackCheck");
    Invoke("setBackCheck", kRewardGuardSeconds, [this] { setBackCheck(); });
}

// The guard's timed release runs on game time, which stands still on the fail panel: there the half second
// is counted in real time, or a request that found no advert would lock the button for good.
bool GamePlayManager::rewardGuardLapsedWhileStill() const {
    return core::Time::timeScale() == 0.0f &&
           core::Time::unscaledTime() - rewardAskedAt_ >= kRewardGuardSeconds;
}

void GamePlayManager::grantReward() {
    switch (GameConstants::activeReward) {
    case 1:
        handOff(SceneNames::kLevelSelection);
        sendEvent("_RewardedVideo_skip_level");
        break;
    case 2:
        addCoins(kDoubleRewardPay);
        setText(completeText, std::to_string(2 * kCompletionPay));
        show(Button2x, false);
        show(buttons, true);
        sendEvent("_RewardedVideo_2x_Reward");
        break;
    case 3:
        sendEvent("_RewardedVideo_CarEnterORCarExit");
        break;
    case 4:
        GameConstants::nosCount = kNitroCharges;
        setText(nosCounter, std::to_string(kNitroCharges));
        show(nosOnWatchAd, false);
        startBoost();
        setNosTouchEnabled(true);
        sendEvent("_RewardedVideo_Nos_Reward");
        break;
    default:
        break;
    }
}

void GamePlayManager::handleRewardFail() {
    setText(rewardText, "No Reward at the Moment or No Internet!");
}

void GamePlayManager::setBackCheck() {
    oneTimeRewardCheck = false;
}

void GamePlayManager::showInterstitial() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->showWaitInterstitial();
    }
    prefs::PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

void GamePlayManager::setLoadingAD() {
    prefs::PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, SceneHandOff::AdRequestPending);
}

void GamePlayManager::toLevelSelection() {
    handOff(SceneNames::kLevelSelection);
}

void GamePlayManager::RateUs() {
    playClick();
    core::Application::OpenURL(GameConstants::rateUsLink);
    prefs::PlayerPrefs::SetInt(GameConstants::rateUs, 1);
    prefs::PlayerPrefs::Save();
    sendEvent("_RateUsBTN_Clicked");
    toggleRatePanel(false);
}

void GamePlayManager::toggleRatePanel(bool val) {
    if (!val) {
        show(rateUsPanel, false);
        sendEvent("_RateUsClosed");
        return;
    }
    if (GameConstants::rateUsCount == 1) {
        if (prefs::PlayerPrefs::GetInt(GameConstants::rateUs, 0) != 1) {
            show(rateUsPanel, true);
            sendEvent("_RateUsOpened");
        }
        GameConstants::rateUsCount = 0;
    } else {
        GameConstants::rateUsCount += 1;
    }
}

// ------------------------------------------------------------------------------------------------------
// The mission offer's slide and the death scene

void GamePlayManager::missonPanelUp() {
    slideMissionPanel(glm::vec2(0.0f, 0.0f), 1.0f);
    core::Time::setTimeScale(kOfferSlowMotion);
    Invoke("TimescaleTo1", kOfferSlowMotionSeconds, [this] { TimescaleTo1(); });
}

void GamePlayManager::TimescaleTo1() {
    core::Time::setTimeScale(1.0f);
}

void GamePlayManager::missonPanelDown() {
    core::Time::setTimeScale(1.0f);
    slideMissionPanel(glm::vec2(0.0f, kMissionPanelHiddenY), 0.2f);
}

void GamePlayManager::slideMissionPanel(glm::vec2 to, float seconds) {
    if (missionPanel1) {
        tween::Tweens::AnchorPos(*missionPanel1, to, seconds);
    }
}

void GamePlayManager::deathScene() {
    show(mainCanvas, false);
    if (mainCam) {
        if (auto* grading = mainCam->GetComponentInChildren<packages::ColorGrading>(true)) {
            grading->lookupTexture.clear();
            grading->setEnabled(true);
        }
    }
    core::Time::setTimeScale(kDeathSlowMotion);
}

// ------------------------------------------------------------------------------------------------------
// Pause, scene changes and the level unlock

void GamePlayManager::pauseGame() {
    audio::AudioListener::setPause(true);
    GameConstants::pauseCheck = true;
    playClick();
    core::Time::setTimeScale(0.0f);
    updateCheck = false;
    show(pausePanel, true);
    sendEvent("_GamePausedBTN_Clicked");
}

void GamePlayManager::resumeGame() {
    audio::AudioListener::setPause(false);
    Invoke("testing1", 0.4f, [this] { testing1(); });
    playClick();
    updateCheck = true;
    show(pausePanel, false);
    core::Time::setTimeScale(1.0f);
    GameConstants::pauseCheck = false;
    sendEvent("_GameResumedBTN_Clicked");
}

void GamePlayManager::testing1() {
    GameConstants::pauseCheck = false;
}

void GamePlayManager::toMainMenu() {
    playClick();
    handOff(SceneNames::kMainMenu);
    sendEvent("_ToMainMenu_Clicked");
    core::Time::setTimeScale(1.0f);
}

void GamePlayManager::toMainMenuWithAd() {
    toMainMenu();
}

void GamePlayManager::changeScene() {
    handOff(SceneNames::kMainMenu);
}

void GamePlayManager::showAd() {
    Invoke("changeScene", 1.5f, [this] { changeScene(); });
}

void GamePlayManager::restartGame() {
    playClick();
    core::Time::setTimeScale(1.0f);
    if (GameConstants::isLevelComplete) {
        GameConstants::activeLevel -= 1;
    }
    handOff(core::SceneManager::GetActiveScene().name);
    sendEvent("_ToRestart_Clicked");
}

void GamePlayManager::restartGameWithAd() {
    playClick();
    core::Time::setTimeScale(1.0f);
    handOff(core::SceneManager::GetActiveScene().name);
    sendEvent("_ToRestart_Clicked");
}

void GamePlayManager::nextLevel() {
    const int mode = GameConstants::activeMode;
    if (mode != 1 && mode != 2) {
        return;
    }
    const std::string& key = mode == 1 ? GameConstants::unlockedLevels : GameConstants::unlockedLevels1;
    const int stored = prefs::PlayerPrefs::GetInt(key, 0);
    if (GameConstants::activeLevel < stored) {
        GameConstants::activeLevel += 1;
        return;
    }
    core::Debug::Log(core::TextFormat::Format("Level before: {0}, unlocked before: {1}",
                                              {GameConstants::activeLevel, stored}));
    GameConstants::activeLevel += 1;
    prefs::PlayerPrefs::SetInt(key, GameConstants::activeLevel);
    prefs::PlayerPrefs::Save();
    core::Debug::Log(
        core::TextFormat::Format("Level after: {0}, unlocked after: {1}",
                                 {GameConstants::activeLevel, prefs::PlayerPrefs::GetInt(key, 0)}));
}

void GamePlayManager::gotoLevelSelection() {
    playClick();
    handOff(SceneNames::kLevelSelection);
}

void GamePlayManager::gotoVehicleSelection() {
    playClick();
    handOff(SceneNames::kVehicleSelection);
}

void GamePlayManager::toggleConfirmPanel(bool val) {
    if (val) {
        show(levelFailPanel, false);
        show(confirmPanel, true);
        updateCheck = false;
    } else {
        show(confirmPanel, false);
        show(levelFailPanel, true);
    }
}

void GamePlayManager::toggleComplatePanel(bool val) {
    if (val) {
        show(levelCompletePanel, true);
    } else {
        core::Time::setTimeScale(1.0f);
        show(levelCompletePanel, false);
    }
}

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
    sendEvent("_GameExited1");
    logGameTime();
    prefs::PlayerPrefs::Save();
}

void GamePlayManager::logGameTime() {
    const float minutes = core::Time::time() / 60.0f;
    core::Debug::Log(core::TextFormat::Format("min: {0}", {minutes}));
    struct Band {
        float above;
        const char* suffix;
    };
    static constexpr Band kBands[] = {
        {5.0f, "_MinutesPlayed:GreaterThanFive"},  {4.0f, "_MinutesPlayed:GreaterThanFour"},
        {3.0f, "_MinutesPlayed:GreaterThanThree"}, {2.0f, "_MinutesPlayed:GreaterThanTwo"},
        {1.0f, "_MinutesPlayed:GreaterThanOne"},   {0.0f, "_MinutesPlayed:GreaterThanZero"},
    };
    for (const Band& band : kBands) {
        if (minutes > band.above) {
            LogHelper::LogGAEvent(core::SceneManager::GetActiveScene().name + band.suffix + "1");
            return;
        }
    }
}

// ------------------------------------------------------------------------------------------------------
// Car controls: nitro, fuel, reset, presets and brake lights

void GamePlayManager::racePressed() {
    if (GameConstants::nosCount != 0) {
        startBoost();
        GameConstants::nosCount -= 1;
        if (GameConstants::nosCount == 0) {
            setText(nosCounter, "AD");
            show(nosOnWatchAd, true);
            setNosTouchEnabled(false);
        } else {
            setText(nosCounter, std::to_string(GameConstants::nosCount));
        }
        sendEvent("_CarNosBtn_Clicked");
        return;
    }
    setText(nosCounter, "AD");
    setNosTouchEnabled(false);
    show(nosOnWatchAd, true);
    showConsoliRewardedAd(4);
}

void GamePlayManager::startBoost() {
    if (nosCounter) {
        nosCounter->gameObject().SetActive(false);
    }
    for (const auto& button : {raceBtn, nosBtn}) {
        if (auto* hold = touchButton(button)) {
            hold->pressing = true;
        }
    }
    setNosButtonUsable(false);
    GameConstants::nosPressed = true;
    GameConstants::nosState = true;
    show(speedEffect, true);
    show(radialBar, true);
}

void GamePlayManager::raceUnpressed() {
    GameConstants::nosPressed = false;
    setNosButtonUsable(true);
    for (const auto& button : {raceBtn, nosBtn}) {
        if (auto* hold = touchButton(button)) {
            hold->pressing = false;
        }
    }
    show(radialBar, false);
    if (nosCounter) {
        nosCounter->gameObject().SetActive(true);
    }
    nosBar_ = 1.0f;
    if (loadingBar) {
        loadingBar->setFillAmount(1.0f);
    }
    show(speedEffect, false);
}

void GamePlayManager::drainNosBar() {
    if (!GameConstants::nosPressed) {
        return;
    }
    const float fill = loadingBar ? loadingBar->fillAmount() : nosBar_;
    // Anything at or below the end mark ends the boost, so a frame long enough to take the bar below zero
    // still ends it.
    if (!(fill > kNosBarEnd)) {
        raceUnpressed();
        return;
    }
    nosBar_ = std::max(0.0f, fill - kNosDrainPerSecond * core::Time::deltaTime());
    if (loadingBar) {
        loadingBar->setFillAmount(nosBar_);
    }
}

void GamePlayManager::LateUpdate() {
    setText(cashText,
            core::TextFormat::Format("{0:#,###0}", {prefs::PlayerPrefs::GetInt(GameConstants::currency, 0)}));
    drainNosBar();
}

void GamePlayManager::refueled() {
    if (auto* car = playerCar()) {
        car->setFuelTank(1.0f);
    }
    show(fuelPanel, false);
    core::Time::setTimeScale(1.0f);
    fuelChecked = false;
    Q7MAdHandler::hideMREC();
    sendEvent("_RewardedVideo_Refueling_Car");
}

void GamePlayManager::checkFuel() {
    packages::CarController* car = playerCar();
    if (car == nullptr) {
        return;
    }
    const float level = car->fuelTank();
    if (level >= kEmptyTank) {
        if (fillFuel) {
            fillFuel->setFillAmount(level);
        }
        return;
    }
    if (!fuelChecked) {
        show(fuelPanel, true);
        Q7MAdHandler::showMREC();
        core::Time::setTimeScale(0.0f);
        fuelChecked = true;
    }
}

void GamePlayManager::resetCar() {
    if (resetBtnCheck) {
        return;
    }
    packages::CarController* car = playerCar();
    if (car == nullptr) {
        core::Debug::LogWarning("resetCar: the player is not in a car");
        return;
    }
    if (resetBtn) {
        resetBtn->interactable = false;
    }
    if (physics::Rigidbody* body = car->rigidbody()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
        body->ResetCenterOfMass();
        body->ResetInertiaTensor();
    }
    car->speed = 0.0f;
    car->throttleCut = true;
    core::Transform& pose = player->transform();
    pose.setEulerAngles(glm::vec3(0.0f, pose.eulerAngles().y, 0.0f));
    pose.setLocalPosition(pose.localPosition() + kResetLift);
    sendEvent("_CarResetBTN_Clicked");
    resetBtnCheck = true;
    Invoke("pausedResetBtn", kResetLockSeconds, [this] { pausedResetBtn(); });
    if (resetCount > 0) {
        resetCount -= 1;
    } else {
        showInterstitial();
        resetCount = kResetsAfterInterstitial;
    }
}

void GamePlayManager::pausedResetBtn() {
    if (resetBtn) {
        resetBtn->interactable = true;
    }
    resetBtnCheck = false;
}

void GamePlayManager::startMode() {
    choosePreset(packages::CarSettings::kDefaultBehaviourType, false);
}

void GamePlayManager::driftMode(int index) {
    choosePreset(index, true);
    sendEvent("_DriftModwweBTN_Clicked");
}

void GamePlayManager::raceMode(int index) {
    choosePreset(index, false);
    sendEvent("_RaceModeBTN_Clicked");
}

// Drift scoring and its panel go on or off together; the car, when there is one, takes the preset at once.
void GamePlayManager::choosePreset(int index, bool driftScoring) {
    if (driftPanel) {
        driftPanel->gameObject().SetActive(driftScoring);
    }
    if (DSM) {
        DSM->gameObject().SetActive(driftScoring);
    }
    packages::CarSettings::Instance().SetBehaviourType(index);
    if (auto* car = playerCar()) {
        car->UpdateBehaviour();
    }
}

void GamePlayManager::breakApplied() {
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
// Getting in and out of cars

void GamePlayManager::GetIn() {
    if (!tempplayer) {
        core::Debug::LogWarning("GetIn: no car to get into yet");
        return;
    }
    if (playerCar() != nullptr) {
        core::Debug::LogWarning("GetIn: the player already drives");
        return;
    }
    player = tempplayer;
    player->SetActive(true);
    fuelCheck = true;
    if (trafficCar && trafficCar->GetComponent<packages::VehicleMarker>() != nullptr) {
        trafficCar->SetActive(false);
        if (auto* selected = trafficCar->GetComponent<carSelected>()) {
            selected->activeCar = false;
        }
    }
    core::Transform& car = player->transform();
    getPostionOut = car.Find("Get Out Pos");
    show(intract1, false);
    packages::CarController* controller = playerCar();
    if (controller != nullptr) {
        controller->setFuelTank(1.0f);
    }
    CC = player->GetComponent<CarComponents>();
    if (tempdummy) {
        car.setLocalPosition(tempdummy->transform().localPosition());
        car.setLocalRotation(tempdummy->transform().localRotation());
        if (auto* selected = tempdummy->GetComponent<carSelected>()) {
            selected->activeCar = false;
            selected->CarLastUsedFuel = true;
        }
        tempdummy->SetActive(false);
    }
    show(human, false);
    show(tpsCanvas, false);
    show(raceCanvas, true);
    show(TPSCam, false);
    show(mainCam, true);
    packages::CarCamera* chase = chaseCamera();
    if (chase != nullptr) {
        chase->SetTarget(controller);
    }
    core::Transform* part = FindChildByLayer(car, kHiddenWhileDrivingLayer);
    particles = part != nullptr ? &part->gameObject() : nullptr;
    show(particles, false);
    placeCameraForTrafficCar();
    if (controller != nullptr) {
        controller->audioType = packages::EngineAudioMode::OneSource;
    }
    if (DSM) {
        DSM->carController = controller;
    }
    GameConstants::speedMeterCheck = true;
    if (lm) {
        show(lm->missionManager, true);
        lm->attachParkingCamera(*player);
    }
    if (TC) {
        TC->NewCar();
    }
    if (Mm) {
        Mm->startmission();
    }
    if (controller != nullptr) {
        controller->StartEngine();
        controller->UpdateBehaviour();
    }
    sendEvent("_CarEnterBtn_Clicked");
}

void GamePlayManager::placeCameraForTrafficCar() {
    packages::CarCamera* chase = chaseCamera();
    if (!trafficCar) {
        if (chase != nullptr) {
            chase->distance = kParkedCameraDistance;
            chase->height = kParkedCameraHeight;
        }
        return;
    }
    if (trafficCar->GetComponent<packages::VehicleMarker>() == nullptr) {
        return;
    }
    player->transform().setLocalPosition(trafficCar->transform().localPosition());
    player->transform().setLocalRotation(trafficCar->transform().localRotation());
    struct CameraPlace {
        int carNumber;
        float distance;
        float height;
    };
    static constexpr CameraPlace kPlaces[] = {
        {6, 6.5f, 1.92f}, {7, 6.25f, 1.19f}, {8, 5.31f, 1.02f}, {9, 5.7f, 1.43f}, {10, 4.9f, 1.14f},
        {11, 6.2f, 1.4f}, {12, 6.3f, 1.4f},  {13, 6.7f, 1.5f},  {14, 6.0f, 2.5f}, {15, 7.0f, 3.0f},
    };
    if (chase == nullptr) {
        return;
    }
    for (const CameraPlace& place : kPlaces) {
        if (place.carNumber == GameConstants::activeCarTEMP) {
            chase->distance = place.distance;
            chase->height = place.height;
            return;
        }
    }
}

void GamePlayManager::GetOut() {
    packages::CarController* controller = playerCar();
    if (controller == nullptr || player == human) {
        core::Debug::LogWarning("GetOut: the player is not in a car");
        return;
    }
    fuelCheck = false;
    show(missionPanel, false);
    show(intract1, false);
    core::Transform& car = player->transform();
    if (tempdummy) {
        if (auto* selected = tempdummy->GetComponent<carSelected>()) {
            selected->activeCar = false;
        }
    }
    trafficCar = nullptr;
    if (tempdummy) {
        tempdummy->SetActive(true);
        tempdummy->transform().setLocalPosition(car.localPosition());
        tempdummy->transform().setLocalRotation(car.localRotation());
    }
    if (human) {
        human->transform().setPosition(car.position() - glm::vec3(0.0f, 0.0f, kStepOutBehind));
        human->transform().setRotation(car.rotation());
    }
    GameConstants::speedMeterCheck = false;
    controller->KillEngine();
    controller->audioType = packages::EngineAudioMode::Off;
    controller->UpdateBehaviour();
    player->SetActive(false);
    show(human, true);
    show(tpsCanvas, true);
    show(raceCanvas, false);
    show(TPSCam, true);
    show(mainCam, false);
    player = human;
    if (Mm) {
        Mm->stopmission();
    }
    if (lm) {
        show(lm->missionManager, false);
    }
    if (TC) {
        TC->NewCar();
    }
    show(particles, true);
    sendEvent("_CarExitBtn_Clicked");
}

core::Transform* GamePlayManager::FindChildByLayer(core::Transform& parent, int layer) {
    for (core::Transform* child : parent.children()) {
        if (child->gameObject().layer == layer) {
            return child;
        }
        if (core::Transform* found = FindChildByLayer(*child, layer)) {
            return found;
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------------------------
// Helpers

packages::CarController* GamePlayManager::playerCar() const {
    return player ? player->GetComponent<packages::CarController>() : nullptr;
}

packages::CarCamera* GamePlayManager::chaseCamera() const {
    return mainCam ? mainCam->GetComponent<packages::CarCamera>() : nullptr;
}

physics::Rigidbody* GamePlayManager::playerBody() const {
    return player ? player->GetComponent<physics::Rigidbody>() : nullptr;
}

void GamePlayManager::restCountdown(bool halt) {
    if (!lm || !lm->Timer) {
        return;
    }
    if (auto* countdown = lm->Timer->GetComponent<Timer>()) {
        countdown->timeLeft = Timer::kResting;
        if (halt) {
            countdown->stop = true;
        }
    }
    lm->Timer->SetActive(false);
}

void GamePlayManager::setEngineAudio(bool on) {
    if (auto* car = playerCar()) {
        car->audioType = on ? packages::EngineAudioMode::OneSource : packages::EngineAudioMode::Off;
    }
}

void GamePlayManager::setNosTouchEnabled(bool on) {
    if (auto* hold = touchButton(nosBtn)) {
        hold->setEnabled(on);
    }
}

void GamePlayManager::setNosButtonUsable(bool on) {
    if (!nosBtn) {
        return;
    }
    if (auto* image = nosBtn->GetComponent<ui::Image>()) {
        image->setEnabled(on);
        image->raycastTarget = on;
    }
    if (auto* button = nosBtn->GetComponent<ui::Button>()) {
        button->setEnabled(on);
    }
}

} // namespace tv
