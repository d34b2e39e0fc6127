/*
 * Walks the kit menu with a simulated finger instead of clicks by name, so a button that exists
 * but can't be pressed where it lies fails the test. Each tap first asks whether the finger
 * reaches the control, then presses it and steps a frame, and the walks end in the scene that the
 * last button opens.
 */
#include "scenes/kit/KitMenuFixture.h"
#include "support/Finger.h"

#include "platform/prefs/PlayerPrefs.h"

#include <string>

namespace tv::scenes {
namespace {

// Every screen of the kit menu, reached by a finger from the menu's first screen.
class KitMenuTaps : public KitMenuFixture {
protected:
    // The ASSERT leaves this helper alone, not the calling test, so the walk goes on and later
    // taps report their own failures.
    void tap(const std::string& name) {
        ASSERT_TRUE(finger.Reaches(name)) << name << " is not where a finger can press it";
        finger.Tap(name);
        step();
    }
    test::Finger finger;
};

TEST_F(KitMenuTaps, SettingsShowroomAndBothLevelsAreEachATapAway) {
    // Enough for vehicle 1, so the buy tap below succeeds.
    prefs::PlayerPrefs::SetInt("GameScore", 100000);
    prefs::PlayerPrefs::SetInt("CurrentLevelUnlocked", 1);
    open();
    tap("SettingsButton");
    EXPECT_TRUE(shown(menu->menuPanels.Settings));
    tap("Quality2");
    tap("CloseSettingsButton");
    EXPECT_FALSE(shown(menu->menuPanels.Settings));

    tap("GarageButton");
    EXPECT_TRUE(shown(menu->menuPanels.SelectVehicle));
    tap("NextVehicleButton");
    tap("BuyButton");
    EXPECT_TRUE(menu->vehicleSetting[1].Bought);
    tap("WheelColorButton");
    tap("WheelSwatch3");
    tap("SmokeColorButton");
    tap("SmokeSwatch4");
    tap("RandomColorButton");
    tap("CloseColorsButton");
    tap("PreviousVehicleButton");
    tap("GarageBackButton");

    tap("PlayButton");
    EXPECT_TRUE(shown(menu->menuPanels.SelectLevel));
    tap("Level1");
    // The later choice wins, so the start button opens the second race.
    tap("Level2");
    tap("StartButton");
    // Fade and loading bar take about 3.7 seconds; six leaves room.
    runFor(6.0);
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, SceneNames::kKitRace2);
}

TEST_F(KitMenuTaps, TheFirstLevelStartsAndEraseIsOnTheFirstScreen) {
    open();
    tap("PlayButton");
    tap("Level1");
    tap("StartButton");
    runFor(6.0);
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, SceneNames::kKitRace1);

    // Reopens the menu from inside the race level, so erase is tapped on a fresh first screen.
    open();
    tap("EraseButton");
    step();
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, SceneNames::kStartUp);
}

} // namespace
} // namespace tv::scenes
