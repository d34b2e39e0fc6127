/*
 * Plays the kit menu through named clicks, toggles, a slider and keys, then compares three views
 * of the result: the menu's own widgets, the stored preferences, and engine state such as volume,
 * quality level and active scene. Values that the menu must find on opening are written to the
 * store before open(), because the menu takes them up as it starts. The store outlives the scene,
 * so a second open() acts as the next start, and it also points menu at the new scene's object.
 * Tests that need several first starts in one engine call clearStore() between them.
 */
#include "KitMenuFixture.h"
#include "support/LogCapture.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/time/Time.h"
#include "platform/render/settings/QualitySettings.h"
#include "state/GameConstants.h"

#include <algorithm>
#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;
using render::QualitySettings;

using KitMenu = KitMenuFixture;

// Nothing is seeded here, so each value below is a default that the menu itself wrote or drew. The
// widget checks sit beside the store checks because a default could reach one and not the other.
TEST_F(KitMenu, FirstStartOnAnEmptyStoreWritesTheDefaultsAndRunsCleanly) {
    test::LogCapture log;
    open();
    runFor(1.0);
    // The stored quality counts from one and the engine's level from zero: stored 4 selects level
    // 3. Changing either side alone shifts every player's setting by one step.
    EXPECT_EQ(storedInt("QualitySettings"), 4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 1.0f);
    EXPECT_FLOAT_EQ(menu->menuGUI.sensitivity->value(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("ControlMode"), "Buttons");
    EXPECT_TRUE(menu->menuGUI.ButtonMode->isOn());
    EXPECT_FALSE(menu->menuGUI.AccelMode->isOn());
    EXPECT_EQ(storedInt("BoughtVehicle0"), 1);
    // The score label is the plain decimal text of the stored score, without separators.
    EXPECT_EQ(storedInt("GameScore"), 999999);
    EXPECT_EQ(menu->menuGUI.GameScore->text, "999999");
    EXPECT_TRUE(menu->menuGUI.vibrateToggle->isOn());
    EXPECT_TRUE(menu->menuGUI.audio->isOn());
    EXPECT_TRUE(menu->menuGUI.music->isOn());
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(menu->menuMusic->mute);
    EXPECT_TRUE(menu->menuMusic->isPlaying());
    EXPECT_EQ(menu->currentLevelNumber, 0);
    EXPECT_EQ(storedInt("CurrentLevelNumber"), 0);
    // The showroom starts with vehicle 0 alone switched on, which is also the one marked as bought
    // above.
    EXPECT_EQ(vehiclesShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(shown("MainMenuPanel"));
    EXPECT_FALSE(shown("SelectVehiclePanel"));
    EXPECT_FALSE(shown("SelectLevelPanel"));
    EXPECT_FALSE(shown("SettingsPanel"));
    // The bar is Info, so a warning fails this test as well as an error. The one-second run before
    // it lets messages from later frames be caught too.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.level, core::LogLevel::Info) << line.text;
    }
}

TEST_F(KitMenu, SettingsChangedThroughTheControlsComeBackOnTheNextStart) {
    open();
    click("SettingsButton");
    EXPECT_TRUE(shown("SettingsPanel"));
    EXPECT_TRUE(shown("MainMenuPanel")); // the settings open over the main panel
    // These go through the scene's named widgets, so the wiring from widget to menu is tested
    // along with the setting. The ASSERT stops the test if a widget can't be operated, as the
    // later checks would then say nothing.
    ASSERT_TRUE(ui::SetToggleNamed("AudioToggle", false));
    ASSERT_TRUE(ui::SetToggleNamed("MusicToggle", false));
    ASSERT_TRUE(ui::SetToggleNamed("VibrateToggle", false));
    ASSERT_TRUE(ui::SetToggleNamed("AccelModeToggle", true));
    ASSERT_TRUE(ui::SetSliderNamed("SensitivitySlider", 1.5f));
    click("Quality2");
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(menu->menuMusic->mute);
    // The three switches are stored inverted: 1 means switched off. That is why turning the toggle
    // to false leaves a 1 here, while the restart below still expects the toggle to be off.
    EXPECT_EQ(storedInt("AudioActive"), 1);
    EXPECT_EQ(storedInt("MusicActive"), 1);
    EXPECT_EQ(storedInt("VibrationActive"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("ControlMode"), "Accel");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 1.5f);
    // Button Quality2 stores 2 and selects engine level 1, the same offset of one as for the
    // default quality.
    EXPECT_EQ(storedInt("QualitySettings"), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // Escape closes the settings alone; the main panel beneath was never hidden and stays.
    pressKey(input::KeyCode::Escape);
    EXPECT_FALSE(shown("SettingsPanel"));
    EXPECT_TRUE(shown("MainMenuPanel"));

    // Volume and quality belong to the engine and would survive the scene change by themselves.
    // Moving them to 1.0 and 5 means that the 0.0 and 1 expected below can come only from the menu
    // restoring the stored settings.
    audio::AudioListener::setVolume(1.0f);
    QualitySettings::SetQualityLevel(5);
    open();
    EXPECT_FALSE(menu->menuGUI.audio->isOn());
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(menu->menuGUI.music->isOn());
    EXPECT_TRUE(menu->menuMusic->mute);
    EXPECT_FALSE(menu->menuGUI.vibrateToggle->isOn());
    EXPECT_TRUE(menu->menuGUI.AccelMode->isOn());
    EXPECT_FALSE(menu->menuGUI.ButtonMode->isOn());
    EXPECT_FLOAT_EQ(menu->menuGUI.sensitivity->value(), 1.5f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// The toggles mirror the stored text, and the default is written when the key is absent, not when
// its value is unknown.
TEST_F(KitMenu, StoredControlModeSetsItsToggleAndOnlyAMissingOneIsWritten) {
    struct Case {
        const char* stored; // nullptr: key missing
        bool buttons;
        bool accel;
        const char* after;
    };
    // "Joystick" matches neither toggle, so both end up off and the text is left as it was. A
    // fallback that rewrote unknown values to "Buttons" would fail this case.
    for (const Case& c : {Case{nullptr, true, false, "Buttons"}, Case{"Buttons", true, false, "Buttons"},
                          Case{"Accel", false, true, "Accel"}, Case{"Joystick", false, false, "Joystick"}}) {
        // Without this the "Buttons" that one pass leaves behind would be found by the next, and a
        // missing key could not be tested in any position but the first.
        clearStore();
        if (c.stored != nullptr) {
            PlayerPrefs::SetString("ControlMode", c.stored);
        }
        open();
        const std::string label = c.stored != nullptr ? c.stored : "missing";
        EXPECT_EQ(menu->menuGUI.ButtonMode->isOn(), c.buttons) << label;
        EXPECT_EQ(menu->menuGUI.AccelMode->isOn(), c.accel) << label;
        EXPECT_EQ(PlayerPrefs::GetString("ControlMode"), c.after) << label;
    }
}

// The scene opens both levels, and the highest unlocked level stored closes none of them.
TEST_F(KitMenu, LevelListKeepsTheScenesOpenLevelsOpenWhateverLevelIsStoredAsUnlocked) {
    // The four passes cover no key, the first level, the second level and a number past the
    // two-entry list; the expectations are the same for each.
    for (const int unlocked : {-1, 0, 1, 2}) { // -1: key missing
        clearStore();
        if (unlocked >= 0) {
            PlayerPrefs::SetInt("CurrentLevelUnlocked", unlocked);
        }
        open();
        click("PlayButton");
        // These refer into the list of the menu that this pass opened, so they are taken again
        // after each open().
        const MainMenu1::LevelSetting& first = menu->levelSetting[0];
        const MainMenu1::LevelSetting& second = menu->levelSetting[1];
        EXPECT_FALSE(first.locked);
        EXPECT_TRUE(first.panel->enabled());
        EXPECT_FALSE(first.lockImage->gameObject().activeSelf());
        // Colour shows selection and not locking: the selected entry is white, while the other is
        // dimmed to 0.3 although it is open.
        EXPECT_EQ(first.panel->GetComponent<ui::Image>()->color, core::Color::white()) << "selected";
        EXPECT_FALSE(second.locked) << unlocked;
        EXPECT_FALSE(second.lockImage->gameObject().activeSelf()) << unlocked;
        EXPECT_EQ(second.panel->GetComponent<ui::Image>()->color, core::Color(0.3f, 0.3f, 0.3f, 1.0f));
        // An open entry becomes the selected level.
        EXPECT_TRUE(ui::ClickNamed("Level2")) << unlocked;
        // Selecting an entry changes the menu and the store at once, before the start button is
        // pressed.
        EXPECT_EQ(menu->currentLevelNumber, 1);
        EXPECT_EQ(storedInt("CurrentLevelNumber"), 1);
    }
}

// A best time above zero counts as a record. The text is minutes, seconds and hundredths: 75.5 is
// one minute and 15.5 seconds, so it reads 01:15.50.
TEST_F(KitMenu, BestTimesShowWithTheirStarsAndAnEntryWithoutOneKeepsItsLook) {
    struct Case {
        float best;
        int stars;
        const char* text;
        std::vector<bool> white;
    };
    const core::Color grey{0.3f, 0.3f, 0.3f, 1.0f};
    // The last two cases hold the edges. Four stars is outside one to three, so the time shows but
    // no star lights up. A best time of 0 means no record, so its three stored stars are ignored
    // and the text stays empty.
    for (const Case& c : {Case{75.5f, 2, "BEST : 01:15.50", {true, true, false}},
                          Case{61.25f, 3, "BEST : 01:01.25", {true, true, true}},
                          Case{30.0f, 4, "BEST : 00:30.00", {false, false, false}},
                          Case{0.0f, 3, "", {false, false, false}}}) {
        clearStore();
        // Record keys count levels from one, so BestTime2 and LevelStar2 belong to
        // levelSetting[1].
        PlayerPrefs::SetFloat("BestTime2", c.best);
        PlayerPrefs::SetInt("LevelStar2", c.stars);
        open();
        const MainMenu1::LevelSetting& entry = menu->levelSetting[1];
        EXPECT_EQ(entry.bestTime->text, c.text) << c.best;
        const std::vector<bool> white = {entry.stars.Star1->color == core::Color::white(),
                                         entry.stars.Star2->color == core::Color::white(),
                                         entry.stars.Star3->color == core::Color::white()};
        EXPECT_EQ(white, c.white) << c.best << " with " << c.stars << " stars";
        // White or not white is too coarse for an unlit star, so the third one must also have
        // exactly this grey when it isn't lit, including when the entry has no record.
        EXPECT_EQ(entry.stars.Star3->color == grey, !c.white[2]);
        EXPECT_EQ(menu->levelSetting[0].bestTime->text, ""); // level 0 has no record
    }
}

// 7 lies past the end of the list and -1 before its start. Both fall back to level 0, and the
// stored number is corrected as well, so the bad value doesn't return on the next start.
TEST_F(KitMenu, StoredLevelOutsideTheListSelectsTheFirstLevel) {
    for (int stored : {7, -1}) {
        PlayerPrefs::SetInt("CurrentLevelUnlocked", 1);
        PlayerPrefs::SetInt("CurrentLevelNumber", stored);
        // A capture for each pass ties the message to this opening; one shared by both passes
        // would let the first message satisfy the second.
        test::LogCapture log;
        open();
        EXPECT_EQ(menu->currentLevelNumber, 0) << stored;
        EXPECT_EQ(storedInt("CurrentLevelNumber"), 0) << stored;
        EXPECT_TRUE(log.contains("is not in the level list")) << stored;
    }
}

TEST_F(KitMenu, StartFadesOutThenLoadsTheLevelsBuildIndexInTheBackgroundOnce) {
    PlayerPrefs::SetInt("CurrentLevelUnlocked", 1);
    open();
    std::vector<core::Scene> loads;
    // Registered after open(), so the menu's own load isn't among those recorded.
    engine.scenes().AddLoadedListener([&](const core::Scene& scene) { loads.push_back(scene); });
    click("PlayButton");
    click("Level2");
    // Taken before the first press, because each click also steps a frame and those frames are
    // part of the fade.
    const double pressed = engine.frameTime().time;
    click("StartButton");
    click("StartButton"); // a second press starts nothing more
    EXPECT_TRUE(menu->FadeBackGround->GetBool("FadeOut"));
    EXPECT_TRUE(menu->startingGame);

    // The waits straddle the steps of the timeline: 1.45 seconds plus the clicks' frames stops
    // just short of 1.5, another 0.1 passes it, and another 0.4 passes the 1.9 at which the load
    // begins.
    runFor(1.45);
    EXPECT_FALSE(shown(menu->menuGUI.loading));
    runFor(0.1);
    EXPECT_TRUE(shown(menu->menuGUI.loading));
    EXPECT_FALSE(menu->sceneLoadingOperation);
    runFor(0.4);
    ASSERT_TRUE(menu->sceneLoadingOperation);
    // The operation is copied out of the menu so that it can still be asked for its state after
    // the level has taken over.
    const auto operation = menu->sceneLoadingOperation;
    EXPECT_FALSE(operation->allowSceneActivation);

    // The bar fills at half a bar a second and lets the level in once it passes the held 0.9.
    while (loads.empty() && engine.frameTime().time - pressed < 10.0) {
        // The bar may run ahead of the real progress by at most 0.2; the tiny extra term absorbs
        // float rounding. The loop ends as soon as a load is recorded, so the menu isn't read
        // after that, and ten seconds is the limit if none comes.
        EXPECT_LE(menu->menuGUI.loadingBar->fillAmount(), operation->progress() + 0.2f + 1e-5f);
        step();
    }
    ASSERT_EQ(loads.size(), 1u);
    // The build index is the level number plus one, since index 0 is the start-up scene.
    EXPECT_EQ(loads[0].buildIndex, 2); // level 1
    EXPECT_EQ(loads[0].name, SceneNames::kKitRace2);
    EXPECT_NEAR(engine.frameTime().time - pressed, 1.5 + 0.4 + 1.8, 0.1);
    EXPECT_TRUE(operation->isDone());
    // A second load started by the repeated press would finish later than the first, so three more
    // seconds pass before the level's loads are counted.
    runFor(3.0);
    EXPECT_EQ(
        std::count_if(loads.begin(), loads.end(), [](const core::Scene& s) { return s.buildIndex == 2; }), 1);
}

// Keys of both kinds are seeded side by side. Erasing must remove the named kit keys one group at
// a time and not empty the store, because the game keeps its currency, cars and missions in the
// same place.
TEST_F(KitMenu, EraseDeletesTheKitsKeysButNotTheGamesAndOpensTheFirstScene) {
    PlayerPrefs::SetInt(GameConstants::currency, 4200);
    PlayerPrefs::SetInt("car2", 1);
    PlayerPrefs::SetInt("Mission_0", 1);
    PlayerPrefs::SetFloat("BestTime1", 80.0f);
    PlayerPrefs::SetInt("LevelStar2", 3);
    PlayerPrefs::SetInt("CurrentLevelUnlocked", 1);
    open();
    // This detour creates the keys of vehicle 1: buying writes its bought flag and makes it
    // current, and the random colours are then stored under its number. The default score of
    // 999999 covers the price.
    click("GarageButton");
    click("NextVehicleButton");
    click("BuyButton");
    click("RandomColorButton");
    const std::vector<std::string> kitKeys = {
        "ControlMode",    "Sensitivity",     "VibrationActive",     "AudioActive",
        "MusicActive",    "QualitySettings", "CurrentLevelNumber",  "CurrentLevelUnlocked",
        "CurrentVehicle", "GameScore",       "BestTime1",           "LevelStar2",
        "BoughtVehicle0", "BoughtVehicle1",  "VehicleWheelsColor1", "VehicleSmokeColor1"};
    click("GarageBackButton");
    click("SettingsButton");
    // A changed toggle writes its key, so switching the three off makes sure that their keys
    // exist.
    ASSERT_TRUE(ui::SetToggleNamed("AudioToggle", false));
    ASSERT_TRUE(ui::SetToggleNamed("VibrateToggle", false));
    ASSERT_TRUE(ui::SetToggleNamed("MusicToggle", false));
    // Each key must be present first; otherwise its absence after erasing would prove nothing.
    for (const auto& key : kitKeys) {
        ASSERT_TRUE(stored(key)) << key;
    }
    // Copied before erasing, because the menu goes away with its scene while the materials still
    // have to be inspected.
    const auto materials = menu->allRestMaterials;

    click("EraseButton");
    for (const auto& key : kitKeys) {
        EXPECT_FALSE(stored(key)) << key;
    }
    EXPECT_EQ(storedInt(GameConstants::currency), 4200);
    EXPECT_EQ(storedInt("car2"), 1);
    EXPECT_EQ(storedInt("Mission_0"), 1);
    for (const auto& material : materials) {
        // Erasing also resets the paint in the shared materials, which deleting keys alone would
        // not touch.
        EXPECT_EQ(material->GetColor("_Color"), core::Color(0.7f, 0.7f, 0.7f, 1.0f)) << material->name;
    }
    // The scene change needs a frame to take effect, so the active scene is read after one more
    // step.
    step();
    EXPECT_EQ(core::SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, SceneNames::kStartUp);
}

TEST_F(KitMenu, PanelButtonsSwitchPanelsAndTheWaysOutQuitOrOpenTheMakersPage) {
    open();
    click("GarageButton");
    EXPECT_EQ(menu->activePanel, Panels::SelectVehicle);
    EXPECT_FALSE(shown("MainMenuPanel"));
    EXPECT_TRUE(shown("SelectVehiclePanel"));
    click("GarageBackButton");
    click("PlayButton");
    EXPECT_TRUE(shown("SelectLevelPanel"));
    EXPECT_FALSE(shown("SelectVehiclePanel"));
    pressKey(input::KeyCode::Escape); // the phone's back key
    EXPECT_EQ(menu->activePanel, Panels::MainMenu);
    EXPECT_TRUE(shown("MainMenuPanel"));
    EXPECT_FALSE(shown("SelectLevelPanel"));
    // The number arrives as a plain int, so a value that matches no panel can be passed; it must
    // leave the current panel showing.
    menu->CurrentPanel(7); // not a panel: none changes
    EXPECT_TRUE(shown("MainMenuPanel"));

    click("MoreGamesButton");
    // The engine records opened addresses, so the button's effect is read from that list;
    // comparing the whole list also shows that it was opened once.
    EXPECT_EQ(engine.openedUrls(), (std::vector<std::string>{GameConstants::moreAppsLink}));
    click("ExitButton");
    step();
    EXPECT_TRUE(engine.hasQuit());
}

} // namespace
} // namespace tv::scenes
