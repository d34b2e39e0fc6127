/*
 * Opens the mode and vehicle screens through real scene loads, presses their buttons as method
 * calls, and checks what they store, log and load. Scene builders append their name to `loads`, so
 * its last entry is the scene opened most recently. The builders of the two screens also refill
 * the fixture's raw pointers, which means a test has to open a screen before it touches them.
 * Buttons that leave go to the scene-change screen first, and their real target is read back from
 * PlayerPrefs.
 */
#include "support/EngineFixture.h"

#include "frontend/menus/ModeSelection.h"
#include "frontend/menus/VehicleSelection.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Screen.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <string>
#include <vector>

namespace tv {
namespace {

using prefs::PlayerPrefs;

// The mode and vehicle screens in a build whose other scenes are empty, so a test sees where a button led.
class Pickers : public test::EngineFixture {
protected:
    // Scene names in the order their builders ran. The BareMode scene of one test is not recorded
    // here.
    std::vector<std::string> loads;
    ModeSelection* mode = nullptr;
    VehicleSelection* chooser = nullptr;
    // Shared by both screens: it points at the source of whichever was built last, and its object
    // goes away when another scene loads.
    audio::AudioSource* click = nullptr;
    core::GameObject* store = nullptr;
    core::GameObject* setting = nullptr;
    ui::Text* cash = nullptr;

    void SetUp() override {
        // GameConstants is static state that outlives a single test, so it is reset here and again
        // in TearDown.
        GameConstants::ResetForTests();
        for (const char* name :
             {SceneHandOff::kLoadingScene, SceneNames::kGamePlay, SceneNames::kGarageSelection,
              SceneNames::kLevelSelection, SceneNames::kMainMenu}) {
            // `name` is captured by value because the builder runs long after the loop variable is
            // gone.
            engine.scenes().Register(name, [this, name](core::Engine&) { loads.push_back(name); });
        }
        engine.scenes().Register(SceneNames::kModeSelection, [this](core::Engine& e) {
            loads.push_back(SceneNames::kModeSelection);
            auto& screen = e.CreateObject("ModeScreen");
            click = &screen.AddComponent<audio::AudioSource>();
            click->clip = {"click", 0.1f};
            cash = &e.CreateObject("Cash").AddComponent<ui::Text>();
            store = &e.CreateObject("Store");
            setting = &e.CreateObject("Settings");
            // Both panels start closed, so an opened panel can only be the result of a toggle.
            store->SetActive(false);
            setting->SetActive(false);
            mode = &screen.AddComponent<ModeSelection>();
            mode->btnSound = click;
            mode->cashText = cash;
            mode->store = store;
            mode->setting = setting;
        });
        engine.scenes().Register("VehicleSelection", [this](core::Engine& e) {
            loads.push_back("VehicleSelection");
            auto& screen = e.CreateObject("VehicleScreen");
            click = &screen.AddComponent<audio::AudioSource>();
            click->clip = {"click", 0.1f};
            chooser = &screen.AddComponent<VehicleSelection>();
            chooser->btnSound = click;
        });
    }

    void TearDown() override { GameConstants::ResetForTests(); }

    // Returns after two frames. By then the builder has run and the fixture's pointers refer to
    // the new screen, no longer to the one from an earlier call.
    void open(const char* scene) {
        core::SceneManager::LoadScene(scene);
        step(2);
    }

    // Where the last hand-off pointed, once the scene-change screen has opened.
    std::string handedTo() {
        step();
        // The stored name alone proves nothing, since it may be left over from an earlier
        // hand-off. If the button did not leave, the last load is still the picker scene and the
        // placeholder text makes the comparison fail.
        return loads.empty() || loads.back() != SceneHandOff::kLoadingScene
                   ? std::string("(no hand-off)")
                   : PlayerPrefs::GetString(SceneHandOff::kSceneNameKey, "");
    }
};

TEST_F(Pickers, ModeScreenStartsInLandscapeAndShowsGroupedCoinsOnPhysicsSteps) {
    // Starts from the opposite orientation, so Landscape has to come from the screen itself.
    render::Screen::setOrientation(render::ScreenOrientation::Portrait);
    PlayerPrefs::SetInt("currency", 1234567);
    open(SceneNames::kModeSelection);
    EXPECT_EQ(render::Screen::orientation(), render::ScreenOrientation::Landscape);
    EXPECT_EQ(GameConstants::activeScene, 3);
    EXPECT_TRUE(GameConstants::sceneChanged);
    EXPECT_EQ(cash->text, "1,234,567");
}

TEST_F(Pickers, ModeSelectedSetsOnlyModeOneButAlwaysRequestsAnInterstitial) {
    open(SceneNames::kModeSelection);
    GameConstants::activeMode = 2;
    mode->ModeSelected(2);
    EXPECT_EQ(GameConstants::activeMode, 2);
    // Checked before mode 1 is chosen, so the request cannot depend on which mode was passed.
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), SceneHandOff::AdRequestPending);
    mode->ModeSelected(1);
    EXPECT_EQ(GameConstants::activeMode, 1);
}

TEST_F(Pickers, OnwardButtonsClickRequestAnInterstitialHandOffAndLogUnderTheModeScreen) {
    struct Case {
        void (ModeSelection::*button)();
        const char* target;
        const char* event;
    };
    for (const Case& c :
         {Case{&ModeSelection::toGamePlay, SceneNames::kGamePlay, "ModeSelection_GamePlayBTN_Clicked"},
          Case{&ModeSelection::toGarageSelection, SceneNames::kGarageSelection,
               "ModeSelection_ToGarageSelection_Clicked"}}) {
        // Removes the request and target left by the previous case, which would otherwise satisfy
        // the checks of this one.
        PlayerPrefs::DeleteAll();
        open(SceneNames::kModeSelection);
        // Created after the screen has opened, so the exact list compared below holds the button's
        // event and nothing logged during opening.
        services::AnalyticsRecorder recorder;
        (mode->*c.button)();
        // Has to be read before handedTo(), whose step opens the next scene and destroys the click
        // source with the old one.
        EXPECT_EQ(click->playCount(), 1) << c.target;
        EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), SceneHandOff::AdRequestPending) << c.target;
        EXPECT_EQ(recorder.names(), std::vector<std::string>{c.event});
        EXPECT_EQ(handedTo(), c.target);
    }
}

TEST_F(Pickers, DelayedGarageChangeGoesSilentlyWithoutARequest) {
    open(SceneNames::kModeSelection);
    mode->showAd();
    // Brackets the delay: after 1.4 s the mode screen is still open, and after 1.6 s in total the
    // scene-change screen has replaced it.
    runFor(1.4);
    EXPECT_EQ(loads.back(), SceneNames::kModeSelection);
    EXPECT_EQ(click->playCount(), 0);
    runFor(0.2);
    EXPECT_EQ(loads.back(), SceneHandOff::kLoadingScene);
    EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), SceneNames::kGarageSelection);
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), 0);
}

TEST_F(Pickers, PanelsToggleWithOneEventEach) {
    open(SceneNames::kModeSelection);
    services::AnalyticsRecorder recorder;
    mode->toggleStorePanel(true);
    EXPECT_TRUE(store->activeSelf());
    mode->toggleStorePanel(false);
    EXPECT_FALSE(store->activeSelf());
    mode->toggleSettings(true);
    EXPECT_TRUE(setting->activeSelf());
    mode->toggleSettings(false);
    // Compares the whole list, so a missing, doubled or reordered event fails as well as a
    // misnamed one.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"ModeSelection_StoreOpenBTN_Clicked",
                                                          "ModeSelection_StoreCloseBTN_Clicked",
                                                          "ModeSelection_SettingsOpenBTN_Clicked",
                                                          "ModeSelection_SettingsCloseBTN_Clicked"}));
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), 0);
    EXPECT_EQ(loads.back(), SceneNames::kModeSelection);
}

TEST_F(Pickers, ModeScreenWithoutItsReferencesStillLeaves) {
    // This builder sets neither the component's references nor the fixture's pointers. `mode`
    // stays null, so the component is looked up by type, and both calls below have to cope with
    // null panels, text and sound.
    engine.scenes().Register("BareMode",
                             [](core::Engine& e) { e.CreateObject("M").AddComponent<ModeSelection>(); });
    open("BareMode");
    auto* bare = core::FindObjectOfType<ModeSelection>();
    bare->toggleStorePanel(true);
    bare->toGamePlay();
    EXPECT_EQ(handedTo(), SceneNames::kGamePlay);
}

TEST_F(Pickers, CarNumberStepsWrapForwardAndStopAtOneBackward) {
    struct Case {
        int from;
        bool forward;
        int expected;
    };
    // Cars run from 1 to 10. Stepping forward from 10 wraps to 1, while stepping back from 1 stays
    // at 1 and does not wrap to 10.
    for (const Case& c : {Case{10, true, 1}, Case{3, true, 4}, Case{1, false, 1}, Case{10, false, 9}}) {
        // Set before opening, because the screen takes its starting car from here.
        GameConstants::activeCar = c.from;
        open("VehicleSelection");
        c.forward ? chooser->nextCar() : chooser->prevCar();
        EXPECT_EQ(chooser->car(), c.expected) << c.from << (c.forward ? " next" : " prev");
        // Stepping changes the screen's own number; the shared one keeps its value until the
        // player moves on to level selection.
        EXPECT_EQ(GameConstants::activeCar, c.from);
    }
}

TEST_F(Pickers, LevelSelectionTakesTheCarAndMainMenuDropsIt) {
    PlayerPrefs::SetInt("car3", 1);
    PlayerPrefs::SetInt("car4", 1);
    GameConstants::activeCar = 4;
    open("VehicleSelection");
    // The screen's own car goes from 4 to 6, yet leaving for the main menu keeps activeCar at 4.
    // The single click counted below belongs to the exit button, so stepping makes no sound.
    chooser->nextCar();
    chooser->nextCar();
    chooser->toMainMenu();
    EXPECT_EQ(click->playCount(), 1);
    EXPECT_EQ(handedTo(), SceneNames::kMainMenu);
    EXPECT_EQ(GameConstants::activeCar, 4);

    open("VehicleSelection");
    // The reopened screen starts from the kept 4 and steps back to 3, which toLevelSelection()
    // then writes to activeCar. The click count is 1 again because the new screen has a new
    // source.
    chooser->prevCar();
    chooser->toLevelSelection();
    EXPECT_EQ(GameConstants::activeCar, 3);
    EXPECT_EQ(click->playCount(), 1);
    EXPECT_EQ(handedTo(), SceneNames::kLevelSelection);
}

} // namespace
} // namespace tv
