#pragma once

#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"
#include "support/LogCapture.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/DialogScript.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "game/props/RotateAround.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"

#include <string>
#include <vector>

namespace tv::test {

// The part of the driving scene that the missions touch: the scene's manager with its panels, the level
// manager with ten levels and start points, the countdown, the mission offers (inactive until the player
// gets in, as in the scene), the objective box, a fake ad manager and a drivable car that is not driven.
class MissionSceneFixture : public AdsFixture {
protected:
    static constexpr int kMissions = 10;

    void SetUp() override {
        AdsFixture::SetUp();
        GameConstants::ResetForTests();
        build();
    }
    void TearDown() override {
        GameConstants::ResetForTests();
        AdsFixture::TearDown();
    }

    core::GameObject& show(const std::string& name, bool active) {
        core::GameObject& object = make(name);
        object.SetActive(active);
        return object;
    }

    // The player is in the car: the offers are armed, as getting in does it.
    void getIn() {
        gpm->player = car;
        mm->gameObject().SetActive(true);
        mm->startmission();
    }
    void getOut() {
        mm->stopmission();
        mm->gameObject().SetActive(false);
        gpm->player = human;
    }
    // Runs scaled game time: with slow motion the real time needed is longer.
    void runScaled(float seconds) {
        const float until = core::Time::time() + seconds;
        while (core::Time::time() < until - 1e-4f) {
            step();
        }
    }
    void runUntilOffer(float limitSeconds = 120.0f) {
        const float until = core::Time::time() + limitSeconds;
        while (!missionPanel->activeSelf() && core::Time::time() < until) {
            step();
        }
        ASSERT_TRUE(missionPanel->activeSelf()) << "no offer within " << limitSeconds << " s";
    }
    bool click(ui::Button& button) { return ui::Click(button); }

    services::AnalyticsRecorder analytics;
    LogCapture log;

    FakeAdHandler* ads = nullptr;
    GamePlayManager* gpm = nullptr;
    LevelManager* lm = nullptr;
    MissionManager* mm = nullptr;
    Timer* countdown = nullptr;
    DialogScript* box = nullptr;
    ui::Text* dialogText = nullptr;
    ui::Text* offerText = nullptr;
    ui::Text* offerTimer = nullptr;
    ui::Text* countdownText = nullptr;
    ui::Button* accept = nullptr;
    ui::Button* decline = nullptr;
    core::GameObject* car = nullptr;
    core::GameObject* human = nullptr;
    core::GameObject* mainCanvas = nullptr;
    core::GameObject* mainCam = nullptr;
    core::GameObject* missionPanel = nullptr;
    core::GameObject* loadingPanel = nullptr;
    core::GameObject* traffic = nullptr;
    core::GameObject* parkingCam = nullptr;
    core::GameObject* levelCompletePanel = nullptr;
    core::GameObject* levelFailPanel = nullptr;
    std::vector<core::GameObject*> levels;
    std::vector<core::GameObject*> starts;

private:
    void build() {
        core::Engine::BuildScope scope(engine);
        ads = &make("AdsManager").AddComponent<FakeAdHandler>();

        human = &make("Human");
        human->tag = "human";
        car = &make("Car");
        car->tag = "Player";
        auto& body = car->AddComponent<physics::Rigidbody>();
        body.setUseGravity(false);
        auto& controller = car->AddComponent<packages::CarController>();
        controller.externalInput = true;

        core::GameObject& manager = make("GamePlayManager");
        gpm = &manager.AddComponent<GamePlayManager>();
        gpm->player = human;
        gpm->human = human;
        mainCanvas = &show("Main Canvas", true);
        mainCam = &show("Main Camera", false);
        missionPanel = &show("Mission Panel", false);
        loadingPanel = &show("Loading Panel", false);
        levelCompletePanel = &show("Level Complete", false);
        levelFailPanel = &show("Level Fail", false);
        gpm->mainCanvas = mainCanvas;
        gpm->mainCam = mainCam;
        gpm->missionPanel = missionPanel;
        gpm->loadingPanel = loadingPanel;
        gpm->levelCompletePanel = levelCompletePanel;
        gpm->levelFailPanel = levelFailPanel;
        gpm->fuelPanel = &show("Fuel Panel", false);
        gpm->fuelObj = &show("Fuel Gauge", true);
        gpm->intract = &show("Interaction", true);
        gpm->finishSound = &make("Finish Sound").AddComponent<audio::AudioSource>();
        gpm->finishSound->clip = {"finish", 1.0f};

        core::GameObject& boxObject = show("Objective Box", false);
        box = &boxObject.AddComponent<DialogScript>();
        dialogText = &make("Objective Text").AddComponent<ui::Text>();
        box->dialogText = dialogText;
        box->gpm = gpm;
        core::GameObject& closing = make("Objective Animation");
        closing.transform().SetParent(&boxObject.transform());
        closing.AddComponent<anim::Animator>().AddParameter("complete",
                                                            anim::AnimatorControllerParameterType::Bool);
        gpm->dialogObj = &boxObject;

        core::GameObject& levelObject = make("Level Manager");
        lm = &levelObject.AddComponent<LevelManager>();
        lm->gpm = gpm;
        gpm->lm = lm;
        traffic = &show("Traffic", true);
        lm->traffic = traffic;
        parkingCam = &show("Parking Camera", false);
        parkingCam->AddComponent<RotateAround>();
        lm->cutsceneParking = parkingCam;
        core::GameObject& countdownObject = show("Countdown", false);
        countdown = &countdownObject.AddComponent<Timer>();
        countdownText = &make("Countdown Text").AddComponent<ui::Text>();
        countdown->text = countdownText;
        lm->Timer = &countdownObject;
        for (int n = 1; n <= kMissions; ++n) {
            levels.push_back(&show("Level " + std::to_string(n), false));
            lm->levels.emplace_back(levels.back());
            starts.push_back(&make("Start " + std::to_string(n)));
            starts.back()->transform().setPosition({100.0f * static_cast<float>(n), 0.5f, 10.0f});
            starts.back()->transform().setEulerAngles({0.0f, 9.0f * static_cast<float>(n), 0.0f});
            lm->startingPoints.emplace_back(starts.back());
        }

        core::GameObject& offers = show("Mission Manager", false);
        mm = &offers.AddComponent<MissionManager>();
        mm->gpm = gpm;
        gpm->Mm = mm;
        lm->missionManager = &offers;
        for (int n = 1; n <= kMissions; ++n) {
            mm->missions.push_back("Mission " + std::to_string(n));
        }
        offerText = &make("Offer Text").AddComponent<ui::Text>();
        offerTimer = &make("Offer Timer").AddComponent<ui::Text>();
        mm->missionText = offerText;
        mm->timer = offerTimer;
        accept = &show("Accept", false).AddComponent<ui::Button>();
        decline = &show("Decline", false).AddComponent<ui::Button>();
        accept->onClick.AddListener([this] { mm->AcceptMission(); });
        decline->onClick.AddListener([this] { mm->DeclineMission(); });
        mm->acceptButton = accept;
        mm->declineButton = decline;
    }
};

} // namespace tv::test
