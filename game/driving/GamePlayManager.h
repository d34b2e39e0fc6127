#pragma once

#include "game/cars/CarEntry.h"
#include "game/driving/CoinDisplay.h"
#include "game/driving/NitroBoost.h"
#include "game/driving/RewardedAdvert.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/KeptComponent.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>

namespace tv::audio {
class AudioSource;
} // namespace tv::audio

namespace tv::packages {
class CarCamera;
class CarController;
} // namespace tv::packages

namespace tv::physics {
class Rigidbody;
} // namespace tv::physics

namespace tv {

class CarComponents;
class DoneSceneFadeInOut;
class DriftScoreManager;
class FadeInFadeOutImageController;
class GraphicsSettingsManager;
class LevelManager;
class MissionManager;
class ObjectCullingByDistance;
class TrafficRetarget;

// The manager of the open-world driving scene: its start, the per-frame fuel and failure checks, mission
// failure and completion with their panels and pay-out, the way back to free driving, the scene's rewarded
// advert, the mission offer's slide, pause and scene changes, nitro, refuelling, car reset, behaviour
// presets, brake lights, and getting in and out of cars. Every other component of the scene reaches it
// through a scene reference (or as the one live instance).
//
// Scene references: every Ref below is scene data except `player`, `tempplayer`, `tempdummy`, `trafficCar`,
// `getPostionOut`, `CC` and `particles`, which the code sets. `player` starts as the on-foot character and
// must be set to `human` by the scene. An empty reference makes the step that needs it do nothing.
class GamePlayManager : public core::Behaviour {
public:
    // --- The player and the candidate car for getting in.
    core::Ref<core::GameObject> player;
    core::Ref<core::GameObject> tempplayer;
    core::Ref<core::GameObject> tempdummy;
    core::Ref<core::GameObject> trafficCar;
    core::Ref<core::GameObject> human;

    // --- Cameras, canvases and panels.
    core::Ref<core::GameObject> TPSCam;
    // Carries the car package's chase camera and, among its children, the colour-grading effect.
    core::Ref<core::GameObject> mainCam;
    core::Ref<core::GameObject> tpsCanvas;
    core::Ref<core::GameObject> raceCanvas;
    core::Ref<core::GameObject> mainCanvas;
    core::Ref<core::GameObject> pausePanel;
    core::Ref<core::GameObject> levelFailPanel;
    core::Ref<core::GameObject> noThanks;
    core::Ref<core::GameObject> Button2x;
    core::Ref<core::GameObject> buttons;
    core::Ref<core::GameObject> intract;
    // The get-in prompt.
    core::Ref<core::GameObject> intract1;
    core::Ref<core::GameObject> missionPanel;
    core::Ref<core::GameObject> dialogObj;
    core::Ref<core::GameObject> fuelPanel;
    core::Ref<core::GameObject> fuelObj;
    core::Ref<ui::Image> fillFuel;
    core::Ref<ui::RectTransform> missionPanel1;
    core::Ref<ui::RectTransform> driftPanel;
    core::Ref<GraphicsSettingsManager> GSM;
    core::Ref<core::Transform> getPostionOut;
    core::Ref<core::GameObject> levelCompletePanel;
    core::Ref<core::GameObject> confirmPanel;
    core::Ref<core::GameObject> rateUsPanel;
    core::Ref<core::GameObject> loadingPanel;
    core::Ref<core::GameObject> loadingPanel1;

    // --- Nitro controls: raceBtn and nosBtn carry the car package's touch button; nosBtn also an image and a
    // UI button.
    core::Ref<core::GameObject> raceBtn;
    core::Ref<core::GameObject> nosBtn;
    core::Ref<core::GameObject> speedEffect;
    core::Ref<core::GameObject> radialBar;
    core::Ref<core::GameObject> nosOnWatchAd;
    core::Ref<ui::Image> loadingBar;

    // --- The scene's other managers.
    core::Ref<DriftScoreManager> DSM;
    core::Ref<TrafficRetarget> TC;
    core::Ref<MissionManager> Mm;
    core::Ref<CarComponents> CC;
    core::Ref<ui::Button> resetBtn;
    core::Ref<LevelManager> lm;
    // Props the scene hands the manager: the mission banner's fade and the walkers' signs. It calls neither.
    core::Ref<FadeInFadeOutImageController> FD;
    core::Ref<ObjectCullingByDistance> OCBD;

    // --- Texts, the fader and sounds.
    core::Ref<ui::Text> rewardText;
    core::Ref<ui::Text> completeText;
    core::Ref<ui::Text> bonusText;
    core::Ref<ui::Text> nosCounter;
    core::Ref<ui::Text> cashText;
    core::Ref<DoneSceneFadeInOut> fadingImg;
    core::Ref<audio::AudioSource> BtnSound;
    core::Ref<audio::AudioSource> finishSound;

    // --- State.
    // The mission failure has been handled.
    bool oneTimeCheck = false;
    // The reset button is locked for a second after each reset.
    bool resetBtnCheck = false;
    bool newCheck = false;
    bool updateCheck = true;
    // The player drives a car.
    bool fuelCheck = false;
    // Free car resets left before one costs an interstitial.
    int resetCount = 4;
    // A rewarded advert was requested in the last half second.
    bool oneTimeRewardCheck = false;
    // The entered car's first layer-17 descendant, hidden while driving.
    core::Ref<core::GameObject> particles;
    // The out-of-fuel panel has been shown for the current empty tank.
    bool fuelChecked = false;

    // Where the mission offer panel rests when it is out of sight.
    static constexpr float kMissionPanelHiddenY = -686.0f;
    // Coins a completed mission of mode 1 pays before its bonus (and shows on the completion panel).
    static constexpr int kCompletionPay = 500;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

    // --- Missions, rewards, offers and the rate prompt.
    void GameOver();
    void LevelComplete();
    void showConsoliRewardedAd(int val);
    void showInterstitial();
    void setLoadingAD();
    void toLevelSelection();
    void handleRewardFail();
    void setBackCheck();
    void missonPanelUp();
    void TimescaleTo1();
    void missonPanelDown();
    void deathScene();
    void continueBtn();
    void continueBtn1();
    void RateUs();
    void toggleRatePanel(bool val);

    // --- Pause, scene changes, level unlock, quit report and the fader.
    void pauseGame();
    void resumeGame();
    void testing1();
    void toMainMenu();
    void toMainMenuWithAd();
    void changeScene();
    void showAd();
    void restartGame();
    void restartGameWithAd();
    void nextLevel();
    void gotoLevelSelection();
    void gotoVehicleSelection();
    void toggleConfirmPanel(bool val);
    void toggleComplatePanel(bool val);
    void startFade();
    void loadedAd();
    void logGameTime();

    // --- Car controls.
    void racePressed();
    void raceUnpressed();
    void refueled();
    void resetCar();
    void startMode();
    void driftMode(int index);
    void raceMode(int index);
    void breakApplied();
    void breakrelased();

    // --- Getting in and out of cars.
    void GetIn();
    void GetOut();

    // The car controller of `player`, or null on foot.
    packages::CarController* playerCar() const;
    // The chase camera on `mainCam`, or null.
    packages::CarCamera* chaseCamera() const;
    // The player and the managers that follow it, for both roads into and out of cars.
    CarEntry::Driver driver();

private:
    void onthnaks();
    void endFade();
    void choosePreset(int index, bool driftScoring);
    void slideMissionPanel(glm::vec2 to, float seconds);

    NitroBoost nitro_{*this};
    mutable core::KeptComponent<packages::CarController> playerCar_;
    RewardedAdvert rewards_{*this, nitro_};
    CoinDisplay coins_;
};

} // namespace tv
