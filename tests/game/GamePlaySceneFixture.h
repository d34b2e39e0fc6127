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
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/packages/ColorGrading.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/traffic/TrafficSystem.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Camera.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv::test {

// The driving scene a player enters: "GamePlay" loaded through the scene table, with a fake ad manager and
// the background music that the front end keeps across scene loads, and the scene's parts found by name.
// Tests walk, tap and drive through the scene's own objects.
class GamePlaySceneFixture : public AdsFixture {
protected:
    services::AnalyticsRecorder analytics;

    FakeAdHandler* ads = nullptr;
    GamePlayManager* gpm = nullptr;
    LevelManager* lm = nullptr;
    MissionManager* missions = nullptr;
    DriftScoreManager* drift = nullptr;
    Timer* countdown = nullptr;
    packages::TrafficSystem* trafficSystem = nullptr;
    packages::CarCamera* chase = nullptr;
    render::Camera* camera = nullptr;
    packages::ColorGrading* grading = nullptr;
    core::GameObject* human = nullptr;
    core::GameObject* parked = nullptr;     // parked car 3
    core::GameObject* trafficCar = nullptr; // traffic car 7
    std::vector<core::GameObject*> cars;    // the drivable cars 1..10
    std::vector<core::GameObject*> dummies;

    void SetUp() override {
        AdsFixture::SetUp();
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        scenes::SceneTable::RegisterAll(engine.scenes());
        {
            core::Engine::BuildScope scope(engine);
            core::GameObject& adsObject = make("AdsManager");
            ads = &adsObject.AddComponent<FakeAdHandler>();
            engine.DontDestroyOnLoad(adsObject);
            core::GameObject& music = make("BackgroundMusic");
            music.tag = "Music";
            music.AddComponent<audio::AudioSource>();
            engine.DontDestroyOnLoad(music);
        }
        core::SceneManager::LoadScene(SceneNames::kGamePlay);
        step(); // the load, at the end of this frame
        step(); // the scene's first frame: every Start
        findParts();
    }

    void TearDown() override {
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        AdsFixture::TearDown();
    }

    // --- Reading the scene.
    static core::GameObject& object(const std::string& name) {
        core::GameObject* found = core::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << "no active object named " << name;
        return *found;
    }
    static bool shown(const core::Ref<core::GameObject>& ref) { return ref && ref->activeInHierarchy(); }
    static std::string text(const core::Ref<ui::Text>& label) { return label ? label->text : "<none>"; }
    static int coins() { return prefs::PlayerPrefs::GetInt("currency"); }
    bool sent(const std::string& suffix) const { return analytics.contains("GamePlay" + suffix); }
    int countSent(const std::string& suffix) const { return analytics.count("GamePlay" + suffix); }
    static packages::CarController& controllerOf(core::GameObject& car) {
        return *car.GetComponent<packages::CarController>();
    }
    static bool tap(const std::string& buttonName) { return ui::ClickNamed(buttonName); }

    // Runs scaled game time: with slow motion the real time needed is longer.
    void runScaled(float seconds) {
        const float until = core::Time::time() + seconds;
        while (core::Time::time() < until - 1e-4f) {
            step();
        }
    }

    // Puts the character at `position` and lets a physics step see it there.
    void walkTo(glm::vec3 position) {
        human->transform().setPosition(position);
        step(2); // two frames hold at least one physics step
    }

    // Stands beside the parked car 3 and gets in with the get-in button.
    core::GameObject& getIntoParkedCar() {
        walkTo(parked->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
        EXPECT_TRUE(tap("GetInButton"));
        step();
        return *cars[2];
    }

    // Steps until the mission offer is up, at most `limitSeconds` of scaled time.
    void runUntilOffer(float limitSeconds = 120.0f) {
        const float until = core::Time::time() + limitSeconds;
        while (!shown(gpm->missionPanel) && core::Time::time() < until) {
            step();
        }
        ASSERT_TRUE(shown(gpm->missionPanel)) << "no offer within " << limitSeconds << " s";
    }

private:
    void findParts() {
        gpm = core::FindObjectOfType<GamePlayManager>();
        ASSERT_NE(gpm, nullptr);
        lm = gpm->lm.get();
        missions = gpm->Mm.get();
        drift = gpm->DSM.get();
        countdown = lm->Timer->GetComponent<Timer>();
        trafficSystem = object("TrafficHolder").GetComponent<packages::TrafficSystem>();
        chase = gpm->mainCam->GetComponent<packages::CarCamera>();
        camera = gpm->mainCam->GetComponent<render::Camera>();
        grading = gpm->mainCam->GetComponentInChildren<packages::ColorGrading>(true);
        human = gpm->human.get();
        parked = &object("ParkedCar3");
        trafficCar = &object("TrafficCar7");
        for (const auto& car : lm->players) {
            cars.push_back(car.get());
        }
        for (const auto& dummy : lm->dummy) {
            dummies.push_back(dummy.get());
        }
    }
};

} // namespace tv::test
