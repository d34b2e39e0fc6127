/*
 * Checks three small menu scripts, each on an object made in an otherwise bare engine. Times are
 * formatted by a direct call, key shortcuts are driven through the shared input state with frames
 * stepped around each press, and the main menu is run with empty lists to show that its calls
 * change nothing. Stored preferences are set before the menu is created, because it reads them as
 * it starts.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "racingkit/menu/FormatSecondsScript.h"
#include "racingkit/menu/MainMenu1.h"
#include "racingkit/menu/RunButton.h"

#include <limits>

namespace tv {
namespace {

using MenuUtilities = test::EngineFixture;

TEST_F(MenuUtilities, FormatSecondsCutsToHundredthsAndShowsNoTimeForWhatIsNoNumber) {
    const auto& format = make("Menu").AddComponent<FormatSecondsScript>();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float seconds;
        const char* text;
    };
    // Minutes are not carried into hours, so 6000 s reads 100 minutes, and 59.999 is cut to 59.99
    // where rounding would give a full minute. The last value is finite but gets the dashes as
    // well.
    for (const Case& c : {Case{75.5f, "01:15.50"}, Case{0.0f, "00:00.00"}, Case{6000.0f, "100:00.00"},
                          Case{59.999f, "00:59.99"}, Case{3599.5f, "59:59.50"}, Case{kInf, "--:--.--"},
                          Case{-kInf, "--:--.--"}, Case{std::numeric_limits<float>::quiet_NaN(), "--:--.--"},
                          Case{3.0e7f, "--:--.--"}}) {
        EXPECT_EQ(format.FormatSeconds(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(MenuUtilities, RunButtonClicksItsButtonOnItsKeyOnly) {
    auto& object = make("Start");
    int clicks = 0;
    object.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });
    auto& shortcut = object.AddComponent<RunButton>();
    auto& keys = input::Input::state();
    // The key stays down for two frames, so a shortcut that fired while held would count two
    // clicks per press.
    auto press = [&](input::KeyCode key) {
        keys.PressKey(key);
        step();
        step(); // held: only the frame it went down counts
        keys.ReleaseKey(key);
        step();
    };
    press(input::KeyCode::Return); // no key set: never fires
    EXPECT_EQ(clicks, 0);
    shortcut.keyPress = input::KeyCode::Return;
    press(input::KeyCode::Space);
    EXPECT_EQ(clicks, 0);
    press(input::KeyCode::Return);
    EXPECT_EQ(clicks, 1);

    make("Lonely").AddComponent<RunButton>().keyPress = input::KeyCode::Return; // no button: nothing to run
    press(input::KeyCode::Return);
    // One more click than before: the first button answers again, and the object without a button
    // adds none.
    EXPECT_EQ(clicks, 2);
}

// A menu whose scene gave it no vehicles, no levels and no widgets.
TEST_F(MenuUtilities, MenuWithEmptyListsStartsBrowsesBuysAndPaintsNothing) {
    test::LogCapture log;
    // Both stored choices point past the end of the empty lists, so using either as an index would
    // read out of range.
    prefs::PlayerPrefs::SetInt("CurrentVehicle", 3);
    prefs::PlayerPrefs::SetInt("CurrentLevelNumber", 2);
    auto& menu = make("Menu").AddComponent<MainMenu1>();
    auto& swatch = make("Swatch").AddComponent<ui::Image>();
    step(2);
    menu.NextVehicle();
    menu.PreviousVehicle();
    menu.BuyVehicle();
    menu.ActiveWheelColor(core::Ref<ui::Image>(swatch));
    menu.ActiveCurrentColor(core::Ref<ui::Image>(swatch));
    menu.RandomColor();
    menu.currentLevel(0);
    menu.StartGame();
    // Three seconds pass before the checks, so a start that was merely delayed would show up too.
    runFor(3.0);
    EXPECT_EQ(menu.currentVehicleNumber, 0);
    EXPECT_FALSE(menu.startingGame);
    EXPECT_FALSE(menu.sceneLoadingOperation);
    EXPECT_TRUE(log.containsError("no level is started"));
    EXPECT_EQ(menu.gameScore(), MainMenu1::kStartingScore);
}

} // namespace
} // namespace tv
