/*
 * Builds a small driving scene in code and gives tests short helpers to read it and to move the
 * character. SetUp registers the scene's builder and loads the scene by name, so the objects come
 * into being through the same path as a scene change, and then steps once more so that the
 * components have started. The builder creates the manager first and then passes it to the cars,
 * the level and the other managers, which are linked back to it. Tests reach the objects through
 * the pointers kept here or by name.
 */
#pragma once

#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"

#include "game/cameras/NitroFieldOfView.h"
#include "game/cars/CarComponents.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "game/props/RotateAround.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/packages/ColorGrading.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarPrefab.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/traffic/TrafficSystem.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"

#include <string>
#include <vector>

namespace tv::test {

// The driving scene's manager with just the objects its operations touch: the character, the cameras,
// canvases and panels, the nitro controls, ten drivable cars on a ground, six dummies, the level manager,
// the mission manager, the drift scorer, the traffic with its re-target, a parked car 3 and a traffic car 7,
// and a fake ad manager. The scene is registered as "GamePlay", with empty scenes for every hand-off target.
class DrivingSceneFixture : public AdsFixture {
protected:
    static constexpr int kCars = 10;
    static constexpr int kDummies = 6;

    services::AnalyticsRecorder analytics;

    // These pointers are filled by build() while the scene loads and are null until then, so a
    // derived fixture can use them after this SetUp has run. The fixture doesn't delete what they
    // point to.
    GamePlayManager* gpm = nullptr;
    FakeAdHandler* ads = nullptr;
    LevelManager* lm = nullptr;
    MissionManager* missions = nullptr;
    DriftScoreManager* drift = nullptr;
    Timer* countdown = nullptr;
    packages::TrafficSystem* trafficSystem = nullptr;
    packages::CarCamera* chase = nullptr;
    render::Camera* camera = nullptr;
    packages::ColorGrading* grading = nullptr;
    core::GameObject* human = nullptr;
    core::GameObject* parked = nullptr;
    core::GameObject* trafficCar = nullptr;
    // Stored from 0 while the cars are numbered from 1, so car 3 is cars[2].
    std::vector<core::GameObject*> cars;
    std::vector<core::GameObject*> dummies;

    void SetUp() override {
        AdsFixture::SetUp();
        // The game's constants and the car settings are static and outlive a test. They are reset
        // before the scene is built, so that no component starts with values left by an earlier
        // test.
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        // This just stores the builder; no object exists until the scene is loaded below.
        engine.scenes().Register("GamePlay", [this](core::Engine&) { build(); });
        for (const char* name : {"FakeLoadingScreen", "MainMenu", "LevelSelection", "VehicleSelection"}) {
            // The manager may hand over to these scenes by name. Empty builders let such a load
            // succeed without bringing in the objects of another screen.
            engine.scenes().Register(name, [](core::Engine&) {});
        }
        core::SceneManager::LoadScene("GamePlay");
        step(); // the load, at the end of this frame
        step(); // the first frame of the scene: every Start
    }

    void TearDown() override {
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        AdsFixture::TearDown();
    }

    // --- Reading the scene.
    core::GameObject& object(const std::string& name) const { return *core::GameObject::Find(name); }
    // An unset reference counts as not shown. The object's own flag is read, so a hidden parent
    // makes no difference to the answer.
    bool shown(const core::Ref<core::GameObject>& ref) const { return ref && ref->activeSelf(); }
    // The placeholder tells a label that was never set from one whose text is empty.
    static std::string text(const core::Ref<ui::Text>& label) { return label ? label->text : "<none>"; }
    int coins() const { return prefs::PlayerPrefs::GetInt("currency"); }
    // Event names begin with the scene's name, so a test passes just the rest: the suffix "_Pause"
    // looks for "GamePlay_Pause".
    bool sent(const std::string& suffix) const { return analytics.contains("GamePlay" + suffix); }
    int countSent(const std::string& suffix) const { return analytics.count("GamePlay" + suffix); }
    packages::CarController& controllerOf(core::GameObject& car) const {
        // Meant for the ten cars built from the prefab; an object without a controller would be a
        // null dereference here.
        return *car.GetComponent<packages::CarController>();
    }

    // Walks the character to `position` and lets one physics step see it there.
    void walkTo(glm::vec3 position) {
        human->transform().setPosition(position);
        step(2); // two frames hold at least one physics step
    }

    // Stands beside the parked car 3 and gets in through the manager's get-in operation.
    core::GameObject& getIntoParkedCar() {
        // The parked car stands at x = 10, so the character ends up at x = 12. The walk has to
        // come first, because its physics step is what lets the scene notice that the character is
        // beside the car.
        walkTo(parked->transform().position() + glm::vec3(2.0f, 0.0f, 0.0f));
        gpm->GetIn();
        step();
        // Returns the drivable car 3 from the level's list, not the parked object the character
        // walked up to.
        return *cars[2];
    }

private:
    template <class T> T& addTo(const std::string& name) { return make(name).AddComponent<T>(); }
    core::Ref<core::GameObject> panel(const std::string& name, bool active = false) {
        core::GameObject& made = make(name);
        // Hidden unless the caller asks otherwise, so a test that expects a panel to open starts
        // from a closed one.
        made.SetActive(active);
        return &made;
    }
    core::Ref<ui::Text> label(const std::string& name) { return &addTo<ui::Text>(name); }

    void build() {
        make("Ground").AddComponent<physics::BoxCollider>().setSize({400.0f, 1.0f, 400.0f});
        // The box is 1 unit high, so with its centre at -0.5 its top lies at y = 0, the height at
        // which the cars are placed.
        object("Ground").transform().setPosition({0.0f, -0.5f, 0.0f});
        ads = &addTo<FakeAdHandler>("Ads");
        auto& music = make("Music");
        // No field of the manager points to this object, so the tag is what identifies it.
        music.tag = "Music";
        music.AddComponent<audio::AudioSource>();

        auto& manager = make("GamePlayManager");
        gpm = &manager.AddComponent<GamePlayManager>();
        // The order of these calls matters. The level manager links its missions and traffic in
        // buildManagers, so buildLevel must have created it, and the traffic follows the character
        // made here.
        buildPlayerAndCameras();
        buildPanels();
        buildNitroControls();
        buildLevel();
        buildManagers();
        buildEnterableCars();
    }

    void buildPlayerAndCameras() {
        human = &make("Human");
        human->tag = "human";
        gpm->human = human;
        // Human and player are the same object at the start: the player is on foot.
        gpm->player = human;
        gpm->TPSCam = &make("TPSCam");
        auto& mainCam = make("MainCam");
        camera = &mainCam.AddComponent<render::Camera>();
        chase = &mainCam.AddComponent<packages::CarCamera>();
        mainCam.AddComponent<NitroFieldOfView>();
        auto& gradingObject = make("Grading");
        gradingObject.transform().SetParent(&mainCam.transform());
        grading = &gradingObject.AddComponent<packages::ColorGrading>();
        grading->lookupTexture = "dusk";
        grading->setEnabled(false);
        // On foot the character's camera is in use, so the driving camera starts switched off
        // together with its chase, nitro and grading components.
        mainCam.SetActive(false);
        gpm->mainCam = &mainCam;
    }

    void buildPanels() {
        // The starting visibility is part of the test setup. Of the panels made here, the TPS
        // canvas, the main canvas, Intract and the fuel object begin shown and the others hidden;
        // changing one can make a test pass without the manager having done anything.
        gpm->tpsCanvas = panel("TpsCanvas", true);
        gpm->raceCanvas = panel("RaceCanvas");
        gpm->mainCanvas = panel("MainCanvas", true);
        gpm->pausePanel = panel("PausePanel");
        gpm->levelFailPanel = panel("LevelFailPanel");
        gpm->noThanks = panel("NoThanks");
        gpm->Button2x = panel("Button2x");
        gpm->buttons = panel("Buttons");
        gpm->intract = panel("Intract", true);
        gpm->intract1 = panel("GetInPrompt");
        gpm->missionPanel = panel("MissionPanel");
        gpm->dialogObj = panel("DialogObj");
        gpm->fuelPanel = panel("FuelPanel");
        gpm->fuelObj = panel("FuelObj", true);
        gpm->levelCompletePanel = panel("LevelCompletePanel");
        gpm->confirmPanel = panel("ConfirmPanel");
        gpm->rateUsPanel = panel("RateUsPanel");
        gpm->loadingPanel = panel("LoadingPanel");
        gpm->loadingPanel1 = panel("LoadingPanel1");
        gpm->fillFuel = &addTo<ui::Image>("FuelGauge");
        gpm->missionPanel1 = &addTo<ui::RectTransform>("MissionSlide");
        // Starts at the manager's own hidden position, so the slide begins off its shown place and
        // the tests follow the constant if it changes.
        gpm->missionPanel1->anchoredPosition = {0.0f, GamePlayManager::kMissionPanelHiddenY};
        gpm->driftPanel = &addTo<ui::RectTransform>("DriftPanel");
        gpm->rewardText = label("RewardText");
        gpm->completeText = label("CompleteText");
        gpm->completeText->text = "0";
        gpm->bonusText = label("BonusText");
        gpm->bonusText->text = "0";
        gpm->cashText = label("CashText");
        gpm->resetBtn = &addTo<ui::Button>("ResetButton");
        gpm->BtnSound = &addTo<audio::AudioSource>("ClickSound");
        gpm->BtnSound->clip = audio::AudioClip{"click", 0.1f};
    }

    void buildNitroControls() {
        auto& race = make("RaceButton");
        race.AddComponent<ui::PointerHold>();
        // The manager's field holds the object and not a component. Whatever it needs from a
        // button has to be attached to that same object, which is why the nitro button carries its
        // hold, image and button together.
        gpm->raceBtn = &race;
        auto& nos = make("NosButton");
        nos.AddComponent<ui::PointerHold>();
        nos.AddComponent<ui::Image>();
        nos.AddComponent<ui::Button>();
        gpm->nosBtn = &nos;
        gpm->speedEffect = panel("SpeedEffect");
        gpm->radialBar = panel("RadialBar");
        gpm->nosOnWatchAd = panel("NosOnWatchAd");
        gpm->loadingBar = &addTo<ui::Image>("NosBar");
        gpm->nosCounter = label("NosCounter");
    }

    void buildLevel() {
        lm = &addTo<LevelManager>("LevelManager");
        lm->gpm = gpm;
        gpm->lm = lm;
        packages::CarPrefab prefab;
        for (int number = 1; number <= kCars; ++number) {
            auto& car = make("Car" + std::to_string(number));
            prefab.Build(car);
            // The cars stand in a row 20 units apart, car 1 at x = 20 and car 3 at x = 60, so that
            // they don't overlap when several are shown.
            car.transform().setPosition({20.0f * static_cast<float>(number), 0.0f, 40.0f});
            auto& parts = car.AddComponent<CarComponents>();
            parts.gpm = gpm;
            // The index counts from 1 like the car's name, while the car's place in the level
            // manager's list is one less.
            parts.carIndex = number;
            // Inactive until the manager puts the player in one of them; the parked and traffic
            // cars are separate objects.
            car.SetActive(false);
            lm->players.push_back(&car);
            cars.push_back(&car);
        }
        for (int i = 0; i < kDummies; ++i) {
            auto& dummy = make("Dummy" + std::to_string(i));
            dummy.SetActive(false);
            lm->dummy.push_back(&dummy);
            dummies.push_back(&dummy);
        }
        lm->celebCam = panel("CelebCam");
        lm->carEnter = panel("CarEnter", true);
        auto& timerObject = make("Countdown");
        countdown = &timerObject.AddComponent<Timer>();
        // The countdown waits hidden, as no mission is running when the scene starts.
        timerObject.SetActive(false);
        lm->Timer = &timerObject;
        auto& parking = make("ParkingCam");
        // The parking camera needs this component because its target is set to the car when a
        // parking test begins.
        parking.AddComponent<RotateAround>();
        parking.SetActive(false);
        lm->cutsceneParking = &parking;
        // Level and cut-scene are added in pairs, so index i stands for mission i + 1 in both
        // lists. There are two pairs here against ten mission names, which limits the missions a
        // test can show without adding more.
        for (int i = 0; i < 2; ++i) {
            lm->levels.push_back(panel("Level" + std::to_string(i + 1), true));
            lm->cutsceneCheckpoints.push_back(panel("CutScene" + std::to_string(i + 1), true));
        }
    }

    void buildManagers() {
        auto& missionObject = make("MissionManager");
        missions = &missionObject.AddComponent<MissionManager>();
        missions->gpm = gpm;
        for (int i = 1; i <= 10; ++i) {
            missions->missions.push_back("Mission " + std::to_string(i));
        }
        // Switched off after it is filled; the level manager keeps the object, through which it
        // can be switched on.
        missionObject.SetActive(false);
        lm->missionManager = &missionObject;
        gpm->Mm = missions;

        auto& driftObject = make("DriftScore");
        drift = &driftObject.AddComponent<DriftScoreManager>();
        // The link goes both ways: the scorer can ask the manager for the current player, and the
        // manager can reach the scorer.
        drift->gpm = gpm;
        gpm->DSM = drift;

        auto& trafficObject = make("TrafficHolder");
        trafficSystem = &trafficObject.AddComponent<packages::TrafficSystem>();
        auto& retarget = trafficObject.AddComponent<TrafficRetarget>();
        retarget.gpm = gpm;
        // The traffic starts out following the character, in line with the manager's first player.
        // Getting into a car has to change this target as well.
        retarget.player = &human->transform();
        gpm->TC = &retarget;
        lm->traffic = &trafficObject;
    }

    void buildEnterableCars() {
        parked = &make("Parked3");
        parked->transform().setPosition({10.0f, 0.0f, 0.0f});
        // Turned by 90 degrees so that a car taking over this place can be told from one left in
        // its default rotation.
        parked->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        parked->AddComponent<carSelected>().carIndex = 3;

        trafficCar = &make("Traffic7");
        // On the other side of the origin, 20 units from the parked car, so standing beside one
        // isn't standing beside the other.
        trafficCar->transform().setPosition({-10.0f, 0.0f, 0.0f});
        trafficCar->AddComponent<carSelected>().carIndex = 7;
        // The parked car has no such marker. It is what sets this car apart as part of the
        // traffic, and its number must match the index given above.
        trafficCar->AddComponent<packages::VehicleMarker>().carNumber = 7;
    }
};

} // namespace tv::test
