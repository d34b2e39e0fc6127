/*
 * Opens each scene of the build in turn and checks that it holds the components and named objects
 * the game relies on, with their references bound. A check is a Need, a stored function that looks
 * at whichever scene is current when it is called, so the table can be built before its scenes are
 * opened. Table pairs each scene with its checks, while the two kit races share the list from
 * KitRace. The fixture's expectAll opens the scene first and then runs the checks, turning each
 * non-empty answer into a test failure. A second test compares the table with the build's own
 * scene list, so that a new scene cannot go unchecked.
 */
#include "scenes/menus/MenuSceneFixture.h"

#include "frontend/garage/CharacterSelection.h"
#include "frontend/menus/LevelSelection.h"
#include "frontend/menus/MainMenu.h"
#include "frontend/menus/ModeSelection.h"
#include "frontend/menus/TrackSelection.h"
#include "frontend/menus/VehicleOnShow.h"
#include "frontend/menus/VehicleSelection.h"
#include "frontend/startup/Loading.h"
#include "frontend/startup/fakeLoading.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/OrbitCam.h"
#include "game/cameras/SmoothFollowCSharp.h"
#include "game/cameras/SmoothMouseLook.h"
#include "game/cars/CarChangerScript.h"
#include "game/cars/CarEnterExitSteps.h"
#include "game/driving/GamePlayManager.h"
#include "game/props/DestructibleObject.h"
#include "game/props/FadeInFadeOutImageController.h"
#include "game/props/IKHandling.h"
#include "game/props/LookAtMe.h"
#include "game/props/ObjectCullingByDistance.h"
#include "game/props/PingPong.h"
#include "game/props/RadialLoadingBar.h"
#include "game/props/RaycastOperation.h"
#include "game/props/RotateAround.h"
#include "game/props/ScalingObject.h"
#include "game/props/SceneLoader.h"
#include "game/props/StraightTraffic.h"
#include "game/props/TrafficData.h"
#include "game/props/ZoomInZoomOut.h"
#include "game/props/rotation.h"
#include "platform/anim/Animator.h"
#include "platform/packages/car/CarEnterExit.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/camera/Camera.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/display/MiniMap.h"
#include "racingkit/display/VehicleCamera.h"
#include "racingkit/menu/MainMenu1.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tv::scenes {
namespace {

// One thing a scene must hold: empty when it is there with its references bound, else what is wrong.
using Need = std::function<std::string()>;

// Every component of type T in the scene, active or not: at least one, each with `bound` true.
template <class T> Need Placed(std::string type, std::function<bool(const T&)> bound = nullptr) {
    // The name and the predicate are captured by value because the check runs long after Placed
    // has returned. The name serves the messages alone; the search goes by T, so a misspelt name
    // would not change the result.
    return [type, bound]() -> std::string {
        // The search happens on each call, not when the table is built, so it finds the components
        // of the scene that is open at that moment. Passing true brings in inactive objects too,
        // which matters for panels and buttons that start hidden.
        const std::vector<T*> all = core::FindObjectsOfType<T>(true);
        if (all.empty()) {
            return type + " is not placed";
        }
        // Every instance has to pass, not just one: with three components of which the second is
        // unbound, the answer names the second one's object and the third is not looked at.
        for (const T* component : all) {
            // A check made without a predicate holds an empty function, which tests false here, so
            // for types such as PingPong being placed is enough.
            if (bound && !bound(*component)) {
                return type + " on " + component->gameObject().name + " has a reference left unbound";
            }
        }
        return "";
    };
}

// An object of that name, active or not.
Need Named(std::string name) {
    // Walks the engine's whole object list and compares names exactly, case included. The first
    // match settles it, so two objects sharing a name pass as well as one.
    return [name]() -> std::string {
        for (const auto& object : core::Engine::current().objects()) {
            if (object->name == name) {
                return "";
            }
        }
        return "no object named " + name;
    };
}

// Demands identity, not just a bound reference: a reference to another object of the same type
// fails, and so does an empty one, even when the expected pointer is null.
template <class T> bool Same(const core::Ref<T>& ref, const T* expected) {
    return ref && ref.get() == expected;
}
// True when the list has exactly the expected length and no entry is empty. With a count of 10,
// nine bound entries fail on length and ten with one gap fail in the loop. An empty list passes
// for a count of 0, so callers that need content have to ask for it separately.
template <class T> bool AllSet(const std::vector<core::Ref<T>>& list, std::size_t count) {
    if (list.size() != count) {
        return false;
    }
    for (const auto& entry : list) {
        if (!entry) {
            return false;
        }
    }
    return true;
}

// Looks the manager up afresh on each call, inactive objects included, so the checks compare
// against the manager of the scene now open. The callers dereference the result at once, so they
// belong only in the row of a scene that has a manager.
GamePlayManager* Manager() {
    return core::FindObjectOfType<GamePlayManager>(true);
}

// One row of the table. The checks say nothing about the scene by themselves: they give a
// meaningful answer only while the scene named beside them is the open one.
struct SceneNeeds {
    const char* scene;
    std::vector<Need> needs;
};

std::vector<SceneNeeds> Table() {
    // Turns a list of object names into one check per name, so a missing button is reported by its
    // own name and does not hide the others.
    const auto buttons = [](std::initializer_list<const char*> names) {
        std::vector<Need> needs;
        for (const char* name : names) {
            needs.push_back(Named(name));
        }
        return needs;
    };
    // Joins two lists of checks. The first list is taken by value, so the appending works on a
    // copy that is then handed back, and the second is left as it was.
    const auto with = [](std::vector<Need> first, const std::vector<Need>& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    // Built once and placed in two rows, since the garage and character selection scenes are held
    // to the same demands. A change here therefore applies to both scenes.
    const std::vector<Need> garage =
        with({Placed<CharacterSelection>("CharacterSelection",
                                         [](const CharacterSelection& c) {
                                             // The references are joined with &&, so a failure
                                             // names the component and its object but not which
                                             // reference is missing. The character list only has
                                             // to be non-empty; its entries are not looked at
                                             // here.
                                             return c.btnSound && c.CarName && c.cashText && c.selectBtn &&
                                                    c.unlockBtn && c.completionPanel && c.lessCashPanel &&
                                                    !c.characters.empty();
                                         }),
              Placed<OrbitCam>(
                  "OrbitCam",
                  [](const OrbitCam& c) { return c.target && c.GetComponent<render::Camera>() != nullptr; })},
             buttons({"PrevCarButton", "NextCarButton", "SelectCarButton", "UnlockButton", "LevelsButton"}));

    // One row for each scene except the two kit races, which are checked from a list of their own.
    // A scene added to the build needs a row here, or the test that compares names with the build
    // fails.
    return {
        {SceneNames::kStartUp,
         {Placed<Loading>("Loading", [](const Loading& c) { return bool(c.fillBar); })}},
        {SceneNames::kFakeLoadingScreen,
         {Placed<fakeLoading>("fakeLoading", [](const fakeLoading& c) { return bool(c.fillBar); })}},
        {SceneNames::kMainMenu, with({Placed<MainMenu>("MainMenu",
                                                       [](const MainMenu& c) {
                                                           return c.btnSound && c.exitPanel && c.store &&
                                                                  c.setting && c.ExitBtn && c.cashText;
                                                       })},
                                     buttons({"PlayButton", "GarageButton", "CarChooserButton", "StoreButton",
                                              "SettingsButton", "ExitButton"}))},
        {SceneNames::kModeSelection,
         with({Placed<ModeSelection>(
                  "ModeSelection",
                  [](const ModeSelection& c) { return c.btnSound && c.cashText && c.store && c.setting; })},
              buttons({"FreeRoamButton", "CareerModeButton", "GarageSelectionButton", "GamePlayButton"}))},
        {SceneNames::kVehicleSelection,
         with({Placed<VehicleSelection>("VehicleSelection",
                                        [](const VehicleSelection& c) { return bool(c.btnSound); }),
               Placed<VehicleOnShow>("VehicleOnShow",
                                     [](const VehicleOnShow& c) {
                                         // The length is taken from VehicleSelection's own
                                         // constant, so the cars on show and the number the
                                         // selection screen counts with cannot drift apart
                                         // unnoticed.
                                         return c.chooser && c.carName &&
                                                AllSet(c.cars, VehicleSelection::kCarCount);
                                     }),
               Placed<SmoothFollowCSharp>("SmoothFollowCSharp",
                                          [](const SmoothFollowCSharp& c) { return bool(c.target); }),
               Placed<rotation>("rotation")},
              buttons({"PrevCarButton", "NextCarButton", "SelectCarButton", "BackButton"}))},
        {SceneNames::kGarageSelection, garage},
        {SceneNames::kCharacterSelection, garage},
        {SceneNames::kLevelSelection,
         {Placed<LevelSelection>("LevelSelection",
                                 [](const LevelSelection& c) {
                                     // Exactly ten locks are wanted: a list of nine fails even if
                                     // all nine are bound.
                                     return c.btnSound && c.loading && c.storePanel && AllSet(c.locks, 10);
                                 })}},
        {SceneNames::kTrackSelection,
         with({Placed<TrackSelection>("TrackSelection",
                                      [](const TrackSelection& c) {
                                          // The entries of levels are tested one by one, so a
                                          // single gap among the first three fails the check.
                                          return c.btnSound && c.loading && c.trackObj && c.RaceType &&
                                                 c.lockedPanel && c.storePanel && c.cash && c.levels[0] &&
                                                 c.levels[1] && c.levels[2];
                                      })},
              buttons({"Track1Button", "Track2Button", "FreeRideModeButton", "CareerModeButton",
                       "NextPageButton", "PrevPageButton", "PageLevel1Button", "PageLevel10Button"}))},
        {SceneNames::kGamePlay,
         with({Placed<FadeInFadeOutImageController>(
                   "FadeInFadeOutImageController",
                   [](const FadeInFadeOutImageController& c) { return c.image && Same(Manager()->FD, &c); }),
               Placed<DestructibleObject>("DestructibleObject",
                                          [](const DestructibleObject& c) {
                                              return c.GetComponent<physics::Rigidbody>() != nullptr;
                                          }),
               Placed<IKHandling>("IKHandling",
                                  [](const IKHandling& c) {
                                      return c.IKTarget && c.GetComponent<anim::Animator>() != nullptr;
                                  }),
               Placed<ObjectCullingByDistance>("ObjectCullingByDistance",
                                               [](const ObjectCullingByDistance& c) {
                                                   // The list is measured against its own size, so
                                                   // AllSet looks only for empty entries here and any
                                                   // length will do. That would let an empty list
                                                   // through, which is why emptiness is refused
                                                   // separately on the next line.
                                                   return Same(Manager()->OCBD, &c) && c.gpm && c.player &&
                                                          AllSet(c.objectsToCull, c.objectsToCull.size()) &&
                                                          !c.objectsToCull.empty();
                                               }),
               Placed<PingPong>("PingPong"),
               Placed<RotateAround>("RotateAround", [](const RotateAround& c) { return bool(c.gpm); }),
               Placed<rotation>("rotation"),
               Placed<ScalingObject>("ScalingObject"),
               Placed<SceneLoader>("SceneLoader", [](const SceneLoader& c) { return bool(c.parentObj); }),
               Placed<StraightTraffic>("StraightTraffic"),
               Placed<ZoomInZoomOut>(
                   "ZoomInZoomOut",
                   [](const ZoomInZoomOut& c) { return c.GetComponent<render::Camera>() != nullptr; }),
               Placed<RaycastOperation>("RaycastOperation"),
               Placed<TrafficData>("TrafficData"),
               Placed<LookAtMe>("LookAtMe", [](const LookAtMe& c) { return bool(c.gpm); }),
               Placed<RadialLoadingBar>("RadialLoadingBar",
                                        [](const RadialLoadingBar& c) { return bool(c.loadingBar); }),
               Placed<CameraFollow>("CameraFollow", [](const CameraFollow& c) { return bool(c.target); }),
               Placed<SmoothMouseLook>("SmoothMouseLook"),
               Placed<packages::CarEnterExit>(
                   "CarEnterExit",
                   [](const packages::CarEnterExit& c) { return c.chaseCamera && c.carPositionMarker; }),
               Placed<CarEnterExitSteps>("CarEnterExitSteps",
                                         [](const CarEnterExitSteps& c) { return c.gpm && c.addOn; }),
               Placed<CarChangerScript>("CarChangerScript",
                                        [](const CarChangerScript& c) {
                                            // The tag is checked along with the effect because it
                                            // is not a reference: a lost or misspelt tag would
                                            // leave every field bound and still change how the
                                            // zone is recognised by tag.
                                            return c.effect && c.gameObject().CompareTag("changeCar");
                                        })},
              buttons({"SpareCar", "EnterCarButton", "ExitCarButton", "ChangeCarButton", "GetInButton",
                       "GetOutButton"}))},
        {SceneNames::kKitMenu,
         with({Placed<MainMenu1>("MainMenu1",
                                 [](const MainMenu1& c) {
                                     // The panels sit in a nested struct, so each is tested by
                                     // itself. The level list must hold exactly two entries, in
                                     // step with the two kit races that are checked separately.
                                     const MainMenu1::MenuPanels& p = c.menuPanels;
                                     return p.MainMenu && p.SelectVehicle && p.SelectLevel && p.EnoughMoney &&
                                            p.Settings && c.levelSetting.size() == 2 &&
                                            !c.vehicleSetting.empty();
                                 })},
              buttons({"PlayButton", "GarageButton", "SettingsButton", "EraseButton", "ExitButton",
                       "NextVehicleButton", "PreviousVehicleButton", "BuyButton", "WheelColorButton",
                       "SmokeColorButton", "RandomColorButton", "Level1", "Level2", "StartButton",
                       "CloseSettingsButton"}))},
    };
}

// Shared by both kit races, which must hold the same components. GameUI and VehicleCamera are only
// required to be present, while AIControl and MiniMap also need their references.
std::vector<Need> KitRace() {
    return {Placed<AIControl>("AIControl", [](const AIControl& c) { return c.firstAINode && c.startPoint; }),
            Placed<GameUI>("GameUI"), Placed<VehicleCamera>("VehicleCamera"),
            Placed<MiniMap>("MiniMap", [](const MiniMap& c) { return c.mapPlane && c.miniMapCamera; })};
}

// Runs the checks on top of the menu fixture, which supplies open and running. Car settings are
// reset on both sides of a test, so values left by one test do not reach the next.
class SceneWiring : public test::MenuSceneFixture {
protected:
    // The base fixture is set up first and torn down last, so the reset in each direction happens
    // while the base fixture is in place.
    void SetUp() override {
        MenuSceneFixture::SetUp();
        packages::CarSettings::ResetForTests();
    }
    void TearDown() override {
        packages::CarSettings::ResetForTests();
        MenuSceneFixture::TearDown();
    }
    // Opens one scene and runs its checks against it. It returns nothing because the fatal
    // assertion below can only be used in a void function.
    void expectAll(const std::string& scene, const std::vector<Need>& needs) {
        open(scene);
        // Without this, checks would run against whatever scene stayed open and report misleading
        // gaps. A failure leaves only this helper, so the calling loop still goes on to the next
        // scene.
        ASSERT_EQ(running(), scene);
        for (const Need& need : needs) {
            // The answer is kept so that the check runs once and the same text serves both the
            // test and the message. The expectation is not fatal, so one run lists every unmet
            // need of the scene.
            const std::string missing = need();
            EXPECT_TRUE(missing.empty()) << scene << ": " << missing;
        }
    }
};

// Fails when a scene loses a component the game places in it, or a reference the scene binds.
TEST_F(SceneWiring, EverySceneHoldsItsComponentsWithTheirReferencesBound) {
    for (const SceneNeeds& entry : Table()) {
        expectAll(entry.scene, entry.needs);
    }
    // The races are opened after the table's scenes and with the same helper, each call loading
    // its scene anew and building its own list of checks.
    expectAll(SceneNames::kKitRace1, KitRace());
    expectAll(SceneNames::kKitRace2, KitRace());
}

// The table covers every scene of the build.
TEST_F(SceneWiring, TheTableNamesEverySceneOfTheBuild) {
    // Collects the names the wiring test visits: eleven rows from the table and the two races
    // added below, thirteen in all. The races have to be added by hand here, just as they are
    // called by hand in the wiring test.
    std::vector<std::string> named;
    for (const SceneNeeds& entry : Table()) {
        named.emplace_back(entry.scene);
    }
    named.emplace_back(SceneNames::kKitRace1);
    named.emplace_back(SceneNames::kKitRace2);
    const int scenes = core::SceneManager::sceneCountInBuildSettings();
    // The count catches what the loop below cannot: a scene listed twice, or one that is no longer
    // in the build, would still let every build name be found but would make the list too long.
    EXPECT_EQ(static_cast<int>(named.size()), scenes);
    // Goes from the build to the list, so the message gives the name of the scene that lacks a
    // row.
    for (int index = 0; index < scenes; ++index) {
        const std::string name = engine.scenes().nameOf(index);
        EXPECT_NE(std::find(named.begin(), named.end(), name), named.end()) << name;
    }
}

} // namespace
} // namespace tv::scenes
