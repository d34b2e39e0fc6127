/*
 * Checks how a level is set up for the chosen car and mission, and which car model the cut-scenes
 * show. The first group runs in the full driving scene and calls the level manager directly; the
 * second builds bare models and needs no scene. Both lean on the static GameConstants, which carry
 * the chosen car between scenes and so must be set before the code that reads them runs. Car and
 * mission numbers count from 1 while the lists count from 0, and numbers outside the list are
 * tried at both ends.
 */
#include "MissionSceneFixture.h"

#include "game/missions/CutSceneStart.h"
#include "game/missions/LoadPlayer.h"

namespace tv {
namespace {

using prefs::PlayerPrefs;

// Names run from 1 to count, while the returned list is indexed from 0. The models start switched
// off, so one that is on afterwards was switched on by the code under test or by the test itself.
std::vector<core::GameObject*> MakeModels(core::Engine& engine, const std::string& prefix, int count) {
    std::vector<core::GameObject*> models;
    for (int i = 1; i <= count; ++i) {
        models.push_back(&engine.CreateObject(prefix + std::to_string(i)));
        models.back()->SetActive(false);
    }
    return models;
}

// Which of the models is on, as a 0-based index, or -1 for none or more than one.
int Shown(const std::vector<core::GameObject*>& models) {
    int shown = -1;
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i]->activeSelf()) {
            // A second active model gives -1, so code that shows the new model but forgets to hide
            // the old one fails the comparison.
            if (shown >= 0) {
                return -1;
            }
            shown = static_cast<int>(i);
        }
    }
    return shown;
}

class LevelSetUp : public test::MissionSceneFixture {
protected:
    // Enters the scene again with `activeCar` chosen in the menus; returns which start car it shows.
    int startCarShownFor(int activeCar) {
        // The choice has to be made before the load, because the scene picks its start car while
        // it starts; the two steps let it do so.
        GameConstants::activeCar = activeCar;
        core::SceneManager::LoadScene(SceneNames::kGamePlay);
        step(2);
        std::vector<core::GameObject*> startCars;
        // The manager is looked up again because the load builds the scene anew, and the fixture's
        // lm was set before it.
        for (const auto& startCar : core::FindObjectOfType<LevelManager>()->startCars) {
            startCars.push_back(startCar.get());
        }
        return Shown(startCars);
    }
};

TEST_F(LevelSetUp, ShowsTheStartCarOfTheChosenCarOrTheFirstForAnUnknownNumber) {
    // Number n shows index n - 1, so 10 shows 9. The numbers 11 and 0 lie just outside the list
    // and fall back to index 0.
    const std::pair<int, int> cases[] = {{1, 0}, {4, 3}, {10, 9}, {11, 0}, {0, 0}};
    for (const auto& [activeCar, shown] : cases) {
        EXPECT_EQ(startCarShownFor(activeCar), shown) << activeCar;
    }
}

TEST_F(LevelSetUp, TakesTheTrafficHolderASecondAfterTheStart) {
    // Cleared first, so that a reference found later must come from the delayed lookup, which
    // falls between 0.9 and 1.1 s.
    lm->traffic = nullptr;
    runFor(0.9);
    EXPECT_FALSE(lm->traffic);
    runFor(0.2);
    EXPECT_EQ(lm->traffic.get(), &object("TrafficHolder"));
    EXPECT_TRUE(log.contains("Traffic : TrafficHolder"));
}

TEST_F(LevelSetUp, WithoutATrafficHolderKeepsTheScenesTrafficAndSaysSo) {
    // Renaming the object makes the lookup by name fail. The reference set in the scene must
    // survive that and not be replaced by null.
    object("TrafficHolder").name = "Traffic";
    runFor(1.1);
    EXPECT_EQ(lm->traffic.get(), traffic);
    EXPECT_TRUE(log.contains("Traffic : "));
}

TEST_F(LevelSetUp, AMissionShowsItsLevelAndHoldsTheCarAtItsStart) {
    core::GameObject& missionCamera = *lm->missionCameras.front();
    getIn();
    // Switched off beforehand, so that finding the canvas on afterwards proves that the mission
    // set-up did it.
    mainCanvas->SetActive(false);
    lm->carrerMode(4);

    EXPECT_TRUE(missionCamera.activeSelf());
    EXPECT_TRUE(countdown->gameObject().activeSelf());
    EXPECT_FALSE(countdown->stop);
    EXPECT_FLOAT_EQ(countdown->timeLeft, 90.0f);
    for (int n = 1; n <= kMissions; ++n) {
        EXPECT_EQ(levels[static_cast<std::size_t>(n - 1)]->activeSelf(), n == 4) << n;
    }
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_EQ(gpm->resetCount, 3); // the set-up resets the car as the button does
    EXPECT_TRUE(car->GetComponent<physics::Rigidbody>()->isKinematic());
    EXPECT_NEAR(glm::distance(car->transform().position(), starts[3]->transform().position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(car->transform().forward(), starts[3]->transform().forward()), 0.0f, 1e-4f);

    // The car must not roll or drop off its start while the body is kinematic; it stays so until
    // rigidBoyReactive is called.
    runFor(2.0);
    EXPECT_NEAR(glm::distance(car->transform().position(), starts[3]->transform().position()), 0.0f, 1e-4f);
    lm->rigidBoyReactive();
    EXPECT_FALSE(car->GetComponent<physics::Rigidbody>()->isKinematic());
}

TEST_F(LevelSetUp, AMissionNumberOutsideOneToTenStartsOnlyTheCamerasAndTheCountdown) {
    core::GameObject& missionCamera = *lm->missionCameras.front();
    getIn();
    const glm::vec3 before = car->transform().position();
    for (int num : {0, 11}) {
        lm->carrerMode(num);
        EXPECT_TRUE(missionCamera.activeSelf());
        EXPECT_TRUE(countdown->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(countdown->timeLeft, 250.0f);
    }
    for (core::GameObject* level : levels) {
        EXPECT_FALSE(level->activeSelf());
    }
    EXPECT_NEAR(glm::distance(car->transform().position(), before), 0.0f, 0.05f);
    // One call gave 3 in the mission test above and two calls give 4 here, so two resets come
    // before them and an unknown number resets the car as well.
    EXPECT_EQ(gpm->resetCount, 4);
}

TEST_F(LevelSetUp, TheParkingCameraHangsBehindAndAboveTheCarItOrbits) {
    lm->attachParkingCamera(*car);
    EXPECT_EQ(parkingCam->transform().parent(), &car->transform());
    EXPECT_EQ(parkingCam->GetComponent<RotateAround>()->target.get(), car);
    const glm::vec3 at = parkingCam->transform().localPosition();
    // The offset is in the car's own space, since the camera is now its child: 4.13 behind, 1.56
    // above and 0.14 to the side.
    EXPECT_NEAR(glm::distance(at, glm::vec3(0.14f, 1.56f, -4.13f)), 0.0f, 1e-5f);
    EXPECT_NEAR(parkingCam->transform().localEulerAngles().x, 20.0f, 1e-3f);
}

class CutSceneModels : public test::EngineFixture {
protected:
    // GameConstants is static and outlives a test, so it is reset on both sides to keep a chosen
    // car from reaching the next one.
    void SetUp() override { GameConstants::ResetForTests(); }
    void TearDown() override { GameConstants::ResetForTests(); }
};

TEST_F(CutSceneModels, TheFinishShowsTheDrivenCarOrTheFirstModelOutsideTheList) {
    std::vector<core::GameObject*> models = MakeModels(engine, "Model ", 10);
    // One model is on from the start, so the first case, car 3, also shows that the loader hides
    // what was visible before.
    models[0]->SetActive(true);
    auto& loader = make("Cut-scene").AddComponent<LoadPlayer>();
    for (core::GameObject* model : models) {
        loader.objectToLoad.emplace_back(model);
    }
    const std::pair<int, int> cases[] = {{3, 2}, {10, 9}, {1, 0}, {13, 0}, {0, 0}};
    for (const auto& [candidate, shown] : cases) {
        GameConstants::activeCarTEMP = candidate;
        loader.loadObject();
        EXPECT_EQ(Shown(models), shown) << candidate;
    }
}

TEST_F(CutSceneModels, TheChosenCarShowsOnlyWhenUnlocked) {
    struct Case {
        int car;
        int unlocked; // value stored under the car's key
        int shown;
    };
    // A car shows at its number less one if its stored value is 1: car 5 gives index 4, or 0 when
    // locked. Cars 11 and 0 fall back to the first model.
    const Case cases[] = {{1, 0, 0}, {5, 1, 4}, {5, 0, 0}, {10, 1, 9}, {11, 1, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        prefs::PlayerPrefs::DeleteAll();
        // Keys are written for cars 2 to 10; car 1 has to show without one.
        if (c.car >= 2 && c.car <= 10) {
            prefs::PlayerPrefs::SetInt("car" + std::to_string(c.car), c.unlocked);
        }
        // Each case gets new models and a new component, because the choice is made on the
        // component's first frame.
        std::vector<core::GameObject*> models = MakeModels(engine, "Car ", 10);
        GameConstants::activeCar = c.car;
        auto& start = make("Cut-scene start").AddComponent<CutSceneStart>();
        for (core::GameObject* model : models) {
            start.cars.emplace_back(model);
        }
        step(); // it picks on its first frame
        EXPECT_EQ(Shown(models), c.shown) << c.car;
    }
}

} // namespace
} // namespace tv
