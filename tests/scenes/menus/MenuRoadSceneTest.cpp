#include "scenes/menus/MenuSceneFixture.h"

#include "frontend/menus/LevelSelection.h"
#include "frontend/menus/TrackSelection.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/SceneNames.h"

#include <string>
#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

// The menu screens from the scene table, played from screen to screen through the scene-change screen.
class MenuRoad : public test::MenuSceneFixture {
protected:
    // Runs the scene-change screen until it has loaded its target.
    void throughLoadingScreen() {
        step();
        ASSERT_EQ(running(), SceneNames::kFakeLoadingScreen);
        runFor(5.2);
    }
};

TEST_F(MenuRoad, EveryButtonOfTheMenuScenesIsBound) {
    for (const char* scene :
         {SceneNames::kMainMenu, SceneNames::kModeSelection, SceneNames::kVehicleSelection,
          SceneNames::kGarageSelection, SceneNames::kCharacterSelection, SceneNames::kLevelSelection,
          SceneNames::kTrackSelection}) {
        open(scene);
        const auto buttons = core::FindObjectsOfType<ui::Button>(true);
        EXPECT_FALSE(buttons.empty()) << scene;
        for (const ui::Button* button : buttons) {
            EXPECT_GT(button->onClick.listenerCount(), 0) << scene << ": " << button->gameObject().name;
        }
    }
}

TEST_F(MenuRoad, ModeScreenAndGarageLeadIntoTheDrivingSceneWithOneInterstitial) {
    auto& ads = addAds();
    open(SceneNames::kMainMenu);
    click("PlayButton");
    throughLoadingScreen();
    ASSERT_EQ(running(), SceneNames::kModeSelection);
    services::AnalyticsRecorder recorder;
    click("FreeRoamButton");
    click("GarageSelectionButton");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"ModeSelection_ToGarageSelection_Clicked"});
    throughLoadingScreen();
    ASSERT_EQ(running(), SceneNames::kGarageSelection);
    EXPECT_EQ(ads.count("showWaitInterstitial"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), 1);
    EXPECT_EQ(find("CarName")->GetComponent<ui::Text>()->text, "DB14");
    click("SelectCarButton");
    throughLoadingScreen();
    EXPECT_EQ(running(), SceneNames::kGamePlay);
    EXPECT_EQ(GameConstants::activeCar, 1);
}

TEST_F(MenuRoad, GarageUnlocksACarForCoinsInTheRealScene) {
    PlayerPrefs::SetInt("currency", 6000);
    open(SceneNames::kCharacterSelection);
    click("NextCarButton");
    ASSERT_TRUE(shown("UnlockButton"));
    EXPECT_EQ(find("CostText")->GetComponent<ui::Text>()->text, "5,000");
    click("UnlockButton");
    EXPECT_EQ(PlayerPrefs::GetInt("car2", 0), 1);
    EXPECT_EQ(find("CashText")->GetComponent<ui::Text>()->text, "1,000");
    EXPECT_TRUE(shown("CompletionPanel"));
    click("CompletionPanelCloseButton");
    EXPECT_FALSE(shown("CompletionPanel"));
    EXPECT_TRUE(shown("SelectCarButton"));
}

TEST_F(MenuRoad, VehicleChooserHandsItsCarToTheLevelList) {
    PlayerPrefs::SetInt("car3", 1);
    open(SceneNames::kVehicleSelection);
    ASSERT_TRUE(tap("NextCarButton"));
    ASSERT_TRUE(tap("NextCarButton"));
    ASSERT_TRUE(tap("SelectCarButton"));
    EXPECT_EQ(GameConstants::activeCar, 3);
    throughLoadingScreen();
    EXPECT_EQ(running(), SceneNames::kLevelSelection);
}

// The chooser steps over every car, bought or not; leaving on a locked one hands on the last car stepped to
// that the player may drive, so neither way on from the level list drives a car for free.
TEST_F(MenuRoad, ALockedCarChosenInTheChooserNeverReachesTheDrivingScene) {
    struct Case {
        const char* unlocked;
        int steps;
        bool throughModeScreen;
        int driven;
    };
    for (const Case& c : {Case{nullptr, 2, false, 1}, Case{"car2", 3, true, 2}, Case{nullptr, 9, true, 1},
                          Case{"car7", 6, false, 7}}) {
        const std::string name = std::to_string(c.steps) + (c.throughModeScreen ? " mode" : " list");
        PlayerPrefs::DeleteAll();
        GameConstants::activeCar = 1;
        if (c.unlocked != nullptr) {
            PlayerPrefs::SetInt(c.unlocked, 1);
        }
        open(SceneNames::kVehicleSelection);
        for (int i = 0; i < c.steps; ++i) {
            ASSERT_TRUE(tap("NextCarButton")) << name;
        }
        ASSERT_TRUE(tap("SelectCarButton")) << name;
        throughLoadingScreen();
        ASSERT_EQ(running(), SceneNames::kLevelSelection) << name;
        if (c.throughModeScreen) {
            ASSERT_TRUE(tap("ModeButton")) << name;
            throughLoadingScreen();
            ASSERT_EQ(running(), SceneNames::kModeSelection) << name;
        }
        ASSERT_TRUE(tap("GamePlayButton")) << name;
        throughLoadingScreen();
        ASSERT_EQ(running(), SceneNames::kGamePlay) << name;
        EXPECT_EQ(GameConstants::activeCar, c.driven) << name;
    }
}

TEST_F(MenuRoad, LevelListOpensTheUnlockedLevelsAndLoadsTheGarage) {
    PlayerPrefs::SetInt("unlockedLevels", 3);
    open(SceneNames::kLevelSelection);
    for (int level = 1; level <= 10; ++level) {
        const std::string n = std::to_string(level);
        EXPECT_EQ(find("Level" + n + "Button")->GetComponent<ui::Button>()->interactable, level <= 3)
            << level;
        EXPECT_EQ(shown("Level" + n + "Lock"), level > 3) << level;
    }
    EXPECT_FALSE(click("Level4Button"));
    ASSERT_TRUE(click("Level3Button"));
    EXPECT_EQ(GameConstants::activeLevel, 3);
    EXPECT_TRUE(shown("LoadingOverlay"));
    runFor(4.0);
    EXPECT_EQ(running(), SceneNames::kGarageSelection);
}

// The ad manager outlives the screens; a video that ends after its screen has gone must reach nothing.
TEST_F(MenuRoad, ARewardArrivingAfterItsScreenHasGonePaysNothing) {
    auto& ads = addAds();
    struct Case {
        const char* opener;
        const char* button;
    };
    for (const Case& c : {Case{nullptr, "RewardCoinsButton"}, Case{"StoreButton", "StoreOffer2Button"}}) {
        open(SceneNames::kMainMenu);
        if (c.opener != nullptr) {
            ASSERT_TRUE(click(c.opener));
        }
        ASSERT_TRUE(click(c.button)) << c.button;
        open(SceneNames::kModeSelection);
        ads.GrantReward();
        if (ads.failAction) {
            ads.failAction();
        }
        EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0) << c.button;
        EXPECT_EQ(PlayerPrefs::GetInt("tuktuk2Counter", 0), 0) << c.button;
    }
}

// Scenes that the hand-offs name but the build does not hold end on the main menu rather than on a
// loading screen that never finishes, whether they were asked for through the scene-change screen or loaded
// in the background.
TEST_F(MenuRoad, ScenesTheBuildDoesNotHoldEndOnTheMainMenu) {
    open(SceneNames::kGarageSelection);
    click("ProfileButton");
    throughLoadingScreen();
    EXPECT_EQ(running(), SceneNames::kMainMenu);

    open(SceneNames::kLevelSelection);
    auto& pages = make("TrackSelection").AddComponent<TrackSelection>();
    step();
    pages.LoadScreen();
    step(3);
    EXPECT_EQ(running(), SceneNames::kMainMenu);
}

} // namespace
} // namespace tv::scenes
