/*
 * Walks the menus by tapping buttons where they stand on the screen, so a button hidden under a
 * panel fails the test even though it exists. The tests follow a player's path: from one screen
 * through the loading screen to the next, with choices kept in GameConstants and preferences along
 * the way. The last test drags the mouse instead and measures the garage camera's movement.
 */
#include "scenes/menus/MenuSceneFixture.h"
#include "support/Finger.h"

#include "frontend/menus/TrackSelection.h"
#include "platform/core/objects/Transform.h"
#include "platform/input/InputState.h"
#include "platform/ui/Text.h"
#include "state/SceneNames.h"

#include <string>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

// The vehicle chooser and the level page as a player finds them: from the menus' buttons, tapped where they
// stand on the screen.
class MenuPlacements : public test::MenuSceneFixture {
protected:
    test::Finger finger;
    // The reach check comes first, so a covered button is not tapped at all. A frame is stepped
    // either way, which lets the screen react before the caller looks at it.
    bool tap(const std::string& name) {
        const bool landed = finger.Reaches(name) && finger.Tap(name);
        step();
        return landed;
    }
    void throughLoadingScreen() {
        // A failed assertion here leaves only this helper, not the test that called it, so callers
        // check the running scene themselves afterwards.
        ASSERT_EQ(running(), SceneNames::kFakeLoadingScreen);
        // Long enough to outlast the loading screen.
        runFor(5.2);
    }
    std::string textOf(const std::string& name) const { return find(name)->GetComponent<ui::Text>()->text; }
};

TEST_F(MenuPlacements, TheMainMenusCarChooserShowsTheCarOnShowAsTheArrowsStep) {
    open(SceneNames::kMainMenu);
    // The daily rewards open over the menu on a first start.
    EXPECT_FALSE(finger.Reaches("CarChooserButton"));
    ASSERT_TRUE(tap("DailyRewardsCrossButton"));
    ASSERT_TRUE(tap("CarChooserButton"));
    throughLoadingScreen();
    ASSERT_EQ(running(), SceneNames::kVehicleSelection);
    EXPECT_EQ(textOf("CarOnShowName"), "Car 1");
    EXPECT_TRUE(shown("ChooserCar1"));
    ASSERT_TRUE(tap("NextCarButton"));
    EXPECT_EQ(textOf("CarOnShowName"), "Car 2");
    EXPECT_TRUE(shown("ChooserCar2"));
    EXPECT_FALSE(shown("ChooserCar1"));
    ASSERT_TRUE(tap("PrevCarButton"));
    // The first press returns from car 2 to car 1; the second must stay there instead of wrapping
    // round or going below the first car.
    ASSERT_TRUE(tap("PrevCarButton"));
    EXPECT_EQ(textOf("CarOnShowName"), "Car 1");
}

TEST_F(MenuPlacements, TheModeScreensSecondModeOpensTheLevelPageWithAnInterstitialAsked) {
    // Set to 1 beforehand, so that a mode written by this screen would show up in the check below.
    GameConstants::activeMode = 1;
    open(SceneNames::kModeSelection);
    ASSERT_TRUE(tap("CareerModeButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), 5);
    EXPECT_EQ(GameConstants::activeMode, 1); // the page, not the mode screen, chooses the mode
    throughLoadingScreen();
    EXPECT_EQ(running(), SceneNames::kTrackSelection);
}

TEST_F(MenuPlacements, TheLevelPageTakesATrackTheModeAndAnOpenLevelOnToTheMapScreen) {
    // Stored before the page opens, so the label has it from the start. This page prints 12000
    // without the thousands separator the main menu uses.
    PlayerPrefs::SetInt("currency", 12000);
    open(SceneNames::kTrackSelection);
    EXPECT_EQ(textOf("CashText"), "12000");
    // The track choice comes first and covers the modes; picking a track hides it and frees them.
    EXPECT_FALSE(finger.Reaches("CareerModeButton"));
    ASSERT_TRUE(tap("Track2Button"));
    EXPECT_EQ(GameConstants::activeTrack, 2);
    EXPECT_FALSE(shown("TrackChoice"));
    ASSERT_TRUE(tap("CareerModeButton"));
    EXPECT_EQ(GameConstants::activeMode, 2);

    ASSERT_TRUE(tap("NextPageButton"));
    EXPECT_TRUE(shown("LevelPage2"));
    EXPECT_FALSE(shown("LevelPage1"));
    // A locked level raises the notice instead of handing off, and the notice has to be closed
    // before the page arrows can be tapped again.
    ASSERT_TRUE(tap("PageLevel5Button"));
    EXPECT_TRUE(shown("LockedPanel"));
    EXPECT_FALSE(finger.Reaches("PageLevel6Button")); // the notice covers the page
    ASSERT_TRUE(tap("LockedCloseButton"));
    ASSERT_TRUE(tap("PrevPageButton"));

    ASSERT_TRUE(tap("PageLevel1Button"));
    EXPECT_EQ(GameConstants::activeLevel, 1);
    EXPECT_EQ(handedTo(), SceneNames::kSelectMap);
    throughLoadingScreen();
    EXPECT_EQ(running(), SceneNames::kMainMenu); // no screen fills the map choice yet
}

TEST_F(MenuPlacements, TheLevelPagesOtherButtonsLeadToTheirScreens) {
    struct Way {
        const char* button;
        const char* scene;
    };
    for (const Way& way :
         {Way{"BackButton", SceneNames::kMainMenu}, Way{"ModeButton", SceneNames::kModeSelection},
          Way{"VehicleButton", SceneNames::kVehicleSelection},
          Way{"GarageButton", SceneNames::kGarageSelection},
          Way{"ProfileButton", SceneNames::kProfileSelection}}) {
        // The page is opened anew for each button, because the tap before has already led away
        // from it.
        open(SceneNames::kTrackSelection);
        ASSERT_TRUE(tap(way.button)) << way.button;
        EXPECT_EQ(handedTo(), way.scene) << way.button;
    }
    open(SceneNames::kTrackSelection);
    ASSERT_TRUE(tap("GamePlayButton"));
    // Play goes straight to the game: it is running after the tap's single frame, with no loading
    // screen between.
    EXPECT_EQ(running(), SceneNames::kGamePlay);

    open(SceneNames::kTrackSelection);
    ASSERT_TRUE(tap("StoreButton"));
    EXPECT_TRUE(shown("StoreCloseButton"));
    ASSERT_TRUE(tap("StoreCloseButton"));
    EXPECT_TRUE(finger.Reaches("Track1Button"));
}

TEST_F(MenuPlacements, DraggingAcrossTheGarageTurnsItsCameraAroundTheCarOnShow) {
    open(SceneNames::kGarageSelection);
    const core::Transform& camera = find("ShowroomCamera")->transform();
    const glm::vec3 car = find("ShowroomPivot")->transform().position();
    // A copy, while camera is a reference that follows the movement; both are needed to compare
    // start and end.
    const glm::vec3 before = camera.position();
    auto& input = engine.system<input::InputState>();
    input.MoveMouse({640.0f, 360.0f});
    input.PressMouseButton(0);
    // The drag is spread over ten frames of 20 pixels, 200 in all, so that each frame sees its own
    // movement with the button held.
    for (int frame = 1; frame <= 10; ++frame) {
        input.MoveMouse({640.0f + 20.0f * static_cast<float>(frame), 360.0f});
        step();
    }
    input.ReleaseMouseButton(0);
    step();
    EXPECT_GT(glm::distance(camera.position(), before), 1.0f);
    // The distance to the car must be unchanged, which tells a turn around it from a slide or a
    // zoom.
    EXPECT_NEAR(glm::distance(camera.position(), car), glm::distance(before, car), 1e-3f);
}

} // namespace
} // namespace tv::scenes
