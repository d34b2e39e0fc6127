/*
 * Loads the gameplay scene through the real scene table and inspects how its objects are
 * connected, mostly without playing it. SetUp finds the one manager, and the tests follow its
 * references outwards to the levels, missions, cars, displays and cameras, comparing them with
 * what a search of the scene finds. The helper only is for components that must exist once, every
 * for those that may be many. The last test asks the navigation mesh for a route from the
 * character to each mission start.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "frontend/settings/Settings.h"
#include "game/cars/CarComponents.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DoneSceneFadeInOut.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/GraphicsSettingsManager.h"
#include "game/driving/SpeedOMeter.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/DestinationPoint.h"
#include "game/missions/DialogScript.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "game/paths/DrawAndStopInputs.h"
#include "game/paths/GuidingLine.h"
#include "game/paths/NavmeshPathDraw.h"
#include "game/props/moveObstacle.h"
#include "game/zones/ObjectToggle.h"
#include "game/zones/Obstacles.h"
#include "game/zones/pickcheckpoint.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/camera/Camera.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <string>
#include <utility>
#include <vector>

namespace tv::scenes {
namespace {

// Each test gets a freshly loaded scene and the manager found in it. The shared game and car state
// is reset before loading, so that the scene does not start from values an earlier test left.
class GamePlayScene : public test::EngineFixture {
protected:
    void SetUp() override {
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        // Loading goes by name, so the scenes have to be registered before the load is requested.
        SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(SceneNames::kGamePlay);
        // The manager is searched for only after a frame has run, which gives the requested load
        // time to take effect.
        step();
        gpm = core::FindObjectOfType<GamePlayManager>(true);
        // Every test dereferences the manager without asking again, so a missing one has to end
        // the test here.
        ASSERT_NE(gpm, nullptr);
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    // The one component of its kind in the scene, active or not.
    template <class T> T& only(const char* what) {
        // Inactive objects are counted as well, so a hidden duplicate also breaks the expectation
        // of exactly one.
        const std::vector<T*> all = core::FindObjectsOfType<T>(true);
        EXPECT_EQ(all.size(), 1u) << what;
        // A function that returns a reference cannot use a fatal assertion, so the count above is
        // only expected. If nothing was found, at(0) throws instead of reading past an empty list;
        // if several were, the first is returned and the failure is still recorded.
        return *all.at(0);
    }
    template <class T> std::vector<T*> every() { return core::FindObjectsOfType<T>(true); }

    GamePlayManager* gpm = nullptr;
};

TEST_F(GamePlayScene, BuildsAndRunsCleanly) {
    // Created before the run starts, so that it is in place for all three seconds. Only lines of
    // level Error fail the test; warnings are let through.
    test::LogCapture log;
    runFor(3.0);
    EXPECT_EQ(gpm->player.get(), gpm->human.get());
    EXPECT_TRUE(gpm->lm->startCars[0]->activeSelf());
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, core::LogLevel::Error) << line.text;
    }
}

// Every reference of the manager that the scene sets; the rest (the candidate car, the entered car's parts)
// are the code's to set.
TEST_F(GamePlayScene, TheManagerHasEverySceneReference) {
    // Each reference is paired with its field name and reduced to whether it is set, so the loop
    // below can report every missing one in a single run.
    const std::pair<const char*, bool> references[] = {
        {"player", bool(gpm->player)},
        {"human", bool(gpm->human)},
        {"TPSCam", bool(gpm->TPSCam)},
        {"mainCam", bool(gpm->mainCam)},
        {"tpsCanvas", bool(gpm->tpsCanvas)},
        {"raceCanvas", bool(gpm->raceCanvas)},
        {"mainCanvas", bool(gpm->mainCanvas)},
        {"pausePanel", bool(gpm->pausePanel)},
        {"levelFailPanel", bool(gpm->levelFailPanel)},
        {"noThanks", bool(gpm->noThanks)},
        {"Button2x", bool(gpm->Button2x)},
        {"buttons", bool(gpm->buttons)},
        {"intract", bool(gpm->intract)},
        {"intract1", bool(gpm->intract1)},
        {"missionPanel", bool(gpm->missionPanel)},
        {"dialogObj", bool(gpm->dialogObj)},
        {"fuelPanel", bool(gpm->fuelPanel)},
        {"fuelObj", bool(gpm->fuelObj)},
        {"fillFuel", bool(gpm->fillFuel)},
        {"missionPanel1", bool(gpm->missionPanel1)},
        {"driftPanel", bool(gpm->driftPanel)},
        {"GSM", bool(gpm->GSM)},
        {"levelCompletePanel", bool(gpm->levelCompletePanel)},
        {"confirmPanel", bool(gpm->confirmPanel)},
        {"rateUsPanel", bool(gpm->rateUsPanel)},
        {"loadingPanel", bool(gpm->loadingPanel)},
        {"loadingPanel1", bool(gpm->loadingPanel1)},
        {"raceBtn", bool(gpm->raceBtn)},
        {"nosBtn", bool(gpm->nosBtn)},
        {"speedEffect", bool(gpm->speedEffect)},
        {"radialBar", bool(gpm->radialBar)},
        {"nosOnWatchAd", bool(gpm->nosOnWatchAd)},
        {"loadingBar", bool(gpm->loadingBar)},
        {"DSM", bool(gpm->DSM)},
        {"TC", bool(gpm->TC)},
        {"Mm", bool(gpm->Mm)},
        {"resetBtn", bool(gpm->resetBtn)},
        {"lm", bool(gpm->lm)},
        {"rewardText", bool(gpm->rewardText)},
        {"completeText", bool(gpm->completeText)},
        {"bonusText", bool(gpm->bonusText)},
        {"nosCounter", bool(gpm->nosCounter)},
        {"cashText", bool(gpm->cashText)},
        {"fadingImg", bool(gpm->fadingImg)},
        {"BtnSound", bool(gpm->BtnSound)},
        {"finishSound", bool(gpm->finishSound)},
    };
    for (const auto& [name, set] : references) {
        EXPECT_TRUE(set) << "GamePlayManager." << name;
    }
    EXPECT_EQ(gpm->player.get(), gpm->human.get());
    // Being set is not enough for these: each must be the single component of its kind in the
    // scene, so a reference to a stray copy fails.
    EXPECT_EQ(gpm->DSM.get(), &only<DriftScoreManager>("drift scorer"));
    EXPECT_EQ(gpm->Mm.get(), &only<MissionManager>("mission manager"));
    EXPECT_EQ(gpm->lm.get(), &only<LevelManager>("level manager"));
    EXPECT_EQ(gpm->TC.get(), &only<TrafficRetarget>("traffic re-target"));
    EXPECT_EQ(gpm->fadingImg.get(), &only<DoneSceneFadeInOut>("fader"));
    // The manager keeps the box as an object and not as the component, so the comparison goes
    // through the component's own object.
    EXPECT_EQ(gpm->dialogObj.get(), &only<DialogScript>("objective box").gameObject());
    EXPECT_EQ(gpm->lm->Timer.get(), &only<Timer>("countdown").gameObject());
}

TEST_F(GamePlayScene, TheMissionsTheirManagersAndTheCarsAreWired) {
    LevelManager& lm = *gpm->lm;
    EXPECT_EQ(lm.gpm.get(), gpm);
    const std::pair<const char*, bool> references[] = {
        {"celebCam", bool(lm.celebCam)}, {"missionManager", bool(lm.missionManager)},
        {"traffic", bool(lm.traffic)},   {"carEnter", bool(lm.carEnter)},
        {"Timer", bool(lm.Timer)},       {"cutsceneParking", bool(lm.cutsceneParking)},
    };
    for (const auto& [name, set] : references) {
        EXPECT_TRUE(set) << "LevelManager." << name;
    }
    // Pointers are stored so that the lists are examined in place, and lists of different lengths
    // can share one loop.
    const std::pair<const char*, const std::vector<core::Ref<core::GameObject>>*> lists[] = {
        {"players", &lm.players},
        {"startCars", &lm.startCars},
        {"levels", &lm.levels},
        {"startingPoints", &lm.startingPoints},
        {"missionCameras", &lm.missionCameras},
        {"cutsceneCheckpoints", &lm.cutsceneCheckpoints},
        {"dummy", &lm.dummy}};
    for (const auto& [name, list] : lists) {
        // An empty list has to be refused here, since the loop below would run zero times and
        // prove nothing.
        EXPECT_FALSE(list->empty()) << "LevelManager." << name;
        for (const auto& entry : *list) {
            EXPECT_TRUE(entry) << "an empty entry in LevelManager." << name;
        }
    }
    // The cars, levels and starting points must each number ten, as must the missions further
    // down, so a list that lost an entry shows up even if all that remain are bound.
    EXPECT_EQ(lm.players.size(), 10u);
    EXPECT_EQ(lm.startCars.size(), 10u);
    EXPECT_EQ(lm.levels.size(), 10u);
    EXPECT_EQ(lm.startingPoints.size(), 10u);
    EXPECT_EQ(lm.dummy.size(), 6u);
    EXPECT_EQ(lm.brakeMaterials.size(), 5u);
    EXPECT_EQ(lm.brakeMaterialsRelease.size(), 5u);

    MissionManager& mm = *gpm->Mm;
    EXPECT_EQ(mm.gpm.get(), gpm);
    EXPECT_EQ(mm.missions.size(), 10u);
    EXPECT_TRUE(mm.acceptButton && mm.declineButton && mm.missionText && mm.timer);
    DriftScoreManager& dsm = *gpm->DSM;
    EXPECT_EQ(dsm.gpm.get(), gpm);
    EXPECT_TRUE(dsm.scoreText && dsm.mainScoreText && dsm.Multiplier && dsm.appreciationText &&
                dsm.multiplierFillImage);
    EXPECT_TRUE(only<Timer>("countdown").text);
    DialogScript& box = only<DialogScript>("objective box");
    EXPECT_TRUE(box.dialogText);
    EXPECT_EQ(box.gpm.get(), gpm);

    // The link is checked from the car's side: each set of car parts must point back at this
    // manager, and the object's name in the message tells which car does not.
    for (CarComponents* parts : every<CarComponents>()) {
        EXPECT_EQ(parts->gpm.get(), gpm) << parts->gameObject().name;
    }
    EXPECT_EQ(every<CarComponents>().size(), 10u);
    for (CheckPoints* checkpoint : every<CheckPoints>()) {
        EXPECT_TRUE(checkpoint->nextDestination && checkpoint->SoundClick && checkpoint->hitparticles)
            << checkpoint->gameObject().name;
    }
    int finishes = 0;
    int parkings = 0;
    for (DestinationPoint* end : every<DestinationPoint>()) {
        // Ends are counted by tag. One with neither tag adds to neither total, so a lost tag shows
        // up as a count that is too low.
        finishes += end->CompareTag("Finish") ? 1 : 0;
        if (end->CompareTag("Parked")) {
            ++parkings;
            // Only parking ends need these three references, so they are tested inside the branch
            // for that tag.
            EXPECT_TRUE(end->parked && end->inParkingProcess && end->reNewCheckpoint);
        }
    }
    EXPECT_EQ(finishes, 6);
    EXPECT_EQ(parkings, 4);
    EXPECT_FALSE(every<carSelected>().empty());
}

TEST_F(GamePlayScene, TheSpeedDisplayZonesLinesAndPropsAreWired) {
    SpeedOMeter& meter = only<SpeedOMeter>("speed display");
    EXPECT_EQ(meter.gpm.get(), gpm);
    EXPECT_TRUE(meter.speedText && meter.gearText);

    // The emptiness checks in this test keep the loops honest: with no such component placed, a
    // loop would pass without having checked anything.
    ASSERT_FALSE(every<ObjectToggle>().empty());
    for (ObjectToggle* toggle : every<ObjectToggle>()) {
        EXPECT_TRUE(toggle->object1 && toggle->object2) << toggle->gameObject().name;
        EXPECT_NE(toggle->GetComponent<physics::Collider>(), nullptr);
    }
    ASSERT_FALSE(every<Obstacles>().empty());
    for (Obstacles* zone : every<Obstacles>()) {
        EXPECT_EQ(zone->gpm.get(), gpm) << zone->gameObject().name;
        // The tag and the trigger flag are tested along with the manager because neither shows up
        // as an unbound reference.
        EXPECT_TRUE(zone->CompareTag("End")) << zone->gameObject().name;
        EXPECT_TRUE(zone->GetComponent<physics::Collider>()->isTrigger());
    }
    ASSERT_FALSE(every<pickcheckpoint>().empty());
    for (pickcheckpoint* zone : every<pickcheckpoint>()) {
        EXPECT_TRUE(zone->Accept_Popup) << zone->gameObject().name;
        EXPECT_TRUE(zone->GetComponent<physics::Collider>()->isTrigger());
    }

    GuidingLine& guide = only<GuidingLine>("guide line");
    // At load the guide line must follow the walking character's transform, as the character is
    // also the manager's first player.
    EXPECT_EQ(guide.player.get(), &gpm->human->transform());
    EXPECT_TRUE(guide.lineRenderer);
    // Two points are the least that can form a line.
    EXPECT_GE(guide.waypoints.size(), 2u);
    NavmeshPathDraw& drawer = only<NavmeshPathDraw>("path drawer");
    DrawAndStopInputs& keys = only<DrawAndStopInputs>("path keys");
    EXPECT_EQ(keys.navmeshDraw.get(), &drawer);
    EXPECT_TRUE(keys.destinationTransform);
    EXPECT_NE(drawer.GetComponent<render::LineRenderer>(), nullptr);
    EXPECT_FALSE(every<moveObstacle>().empty());

    GraphicsSettingsManager& graphics = only<GraphicsSettingsManager>("graphics chooser");
    EXPECT_EQ(gpm->GSM.get(), &graphics);
    // Both camera holders get the same two checks, and the fatal one comes first because the next
    // line dereferences the holder.
    for (const auto* holder : {&graphics.cam1, &graphics.cam2}) {
        ASSERT_TRUE(*holder);
        EXPECT_NE((*holder)->GetComponent<render::Camera>(), nullptr);
    }
    // The first camera must be the very one the manager uses for driving, or graphics settings
    // would be applied to a different camera.
    EXPECT_EQ(graphics.cam1.get(), gpm->mainCam.get());
    Settings& settings = only<Settings>("settings panel");
    // The settings must sit somewhere under the pause panel, so they show and hide with it.
    EXPECT_TRUE(settings.transform().IsChildOf(gpm->pausePanel->transform()));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(settings.QualitySetting[i] && settings.ControlsSettings[i]) << i;
    }
}

TEST_F(GamePlayScene, TheNavSurfaceCoversTheDrivableGroundFromTheCharacterToEveryMission) {
    const nav::NavMeshSurface& surface = only<nav::NavMeshSurface>("nav surface");
    EXPECT_FALSE(surface.grid().empty());
    const glm::vec3 from = gpm->human->transform().position();
    nav::NavMeshPath path;
    // Each route starts from where the character stands at load, so the test covers the stretch
    // from there to each mission, not the routes between missions.
    for (const auto& start : gpm->lm->startingPoints) {
        // Fatal because the status read next would mean nothing after a query that found no path.
        ASSERT_TRUE(
            nav::NavMesh::CalculatePath(from, start->transform().position(), nav::NavMesh::AllAreas, path))
            << start->name;
        // A successful query alone is not enough: the path must also be complete, reaching the
        // mission start and not stopping short of it.
        EXPECT_EQ(path.status(), nav::NavMeshPathStatus::PathComplete) << start->name;
    }
}

} // namespace
} // namespace tv::scenes
