/*
 * Gives buttons and held controls the words a player reads on them, looked up by object name.
 * Apply walks the engine's objects, picks out the controls and asks CaptionFor about each;
 * CaptionFor tries three fixed tables, from the most specific to the most general. Apply has to
 * run after a scene is built, since a pass does not see controls created later. Names are the only
 * link to the scenes, so renaming a button there without changing the tables here can drop or
 * change its caption.
 */
#include "scenes/SceneCaptions.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/Caption.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Selectable.h"

#include <string_view>
#include <utility>

namespace tv::scenes {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// By the control's whole name.
constexpr Entry kCaptions[] = {
    // Main menu, its panels and the menus' shared buttons.
    {"PlayButton", "Play"},
    {"GarageButton", "Garage"},
    {"StoreButton", "Store"},
    {"SettingsButton", "Settings"},
    {"ExitButton", "Exit"},
    {"PrivacyButton", "Privacy"},
    {"RateUsButton", "Rate us"},
    {"MoreGamesButton", "More games"},
    {"RewardCoinsButton", "Free coins"},
    {"CarChooserButton", "Cars"},
    {"PrivacyAcceptButton", "Accept"},
    {"PrivacyDeclineButton", "Decline"},
    {"PrivacyWebsiteButton", "Read policy"},
    {"DailyRewardClaimButton", "Claim"},
    {"DailyRewardsClaimButton", "Claim"},
    {"DailyRewardsDoubleButton", "Claim x2"},
    {"DailyRewardsReloadButton", "Retry"},
    {"RatingLetterButton", "Send"},
    {"ExitYesButton", "Yes"},
    {"ExitNoButton", "No"},
    {"Star1Button", "1 star"},
    {"Star2Button", "2 stars"},
    {"Star3Button", "3 stars"},
    {"Star4Button", "4 stars"},
    {"Star5Button", "5 stars"},
    // Store.
    {"StoreTabWatchButton", "Watch & earn"},
    {"StoreTabCurrenciesButton", "Coins"},
    {"StoreTabSpecialButton", "Offers"},
    {"StoreOffer1Button", "500 coins"},
    {"StoreOffer2Button", "1,500 coins"},
    {"StoreOffer3Button", "3,000 coins"},
    {"StoreOffer4Button", "5,000 coins"},
    {"StoreOffer5Button", "7,500 coins"},
    {"StoreOffer6Button", "9,000 coins"},
    {"StoreCongratsCloseButton", "OK"},
    // Settings.
    {"ControlsButton1", "Touch buttons"},
    {"ControlsButton2", "Steering wheel"},
    {"ControlsButton3", "Tilt"},
    {"QualityButton1", "Low quality"},
    {"QualityButton2", "Medium quality"},
    {"QualityButton3", "High quality"},
    {"SettingsDefaultButton", "Defaults"},
    {"SettingsBackButton", "Back"},
    // Mode screen, garage, car and level lists.
    {"FreeRoamButton", "Free roam"},
    {"GarageSelectionButton", "Garage"},
    {"GamePlayButton", "Drive"},
    {"ModeButton", "Modes"},
    {"ProfileButton", "Profile"},
    {"LevelsButton", "Levels"},
    {"VehicleButton", "Cars"},
    {"PrevCarButton", "< Prev"},
    {"NextCarButton", "Next >"},
    {"SelectCarButton", "Drive"},
    {"UnlockButton", "Unlock"},
    {"Level1Button", "Level 1"},
    {"Level2Button", "Level 2"},
    {"Level3Button", "Level 3"},
    {"Level4Button", "Level 4"},
    {"Level5Button", "Level 5"},
    {"Level6Button", "Level 6"},
    {"Level7Button", "Level 7"},
    {"Level8Button", "Level 8"},
    {"Level9Button", "Level 9"},
    {"Level10Button", "Level 10"},
    {"CareerModeButton", "Career"},
    {"Track1Button", "Track 1"},
    {"Track2Button", "Track 2"},
    {"FreeRideModeButton", "Free ride"},
    {"PrevPageButton", "<"},
    {"NextPageButton", ">"},
    {"PageLevel1Button", "Level 1"},
    {"PageLevel2Button", "Level 2"},
    {"PageLevel3Button", "Level 3"},
    {"PageLevel4Button", "Level 4"},
    {"PageLevel5Button", "Level 5"},
    {"PageLevel6Button", "Level 6"},
    {"PageLevel7Button", "Level 7"},
    {"PageLevel8Button", "Level 8"},
    {"PageLevel9Button", "Level 9"},
    {"PageLevel10Button", "Level 10"},
    // Driving scene.
    {"PauseButton", "Pause"},
    {"ResetButton", "Reset car"},
    {"GetInButton", "Get in"},
    {"GetOutButton", "Get out"},
    {"EnterCarButton", "Get in"},
    {"ExitCarButton", "Get out"},
    {"ChangeCarButton", "Swap car"},
    {"DriftModeButton", "Drift"},
    {"RaceModeButton", "Race"},
    {"LeftButton", "Left"},
    {"RightButton", "Right"},
    {"GasButton", "Gas"},
    {"BrakeButton", "Brake"},
    {"HandbrakeButton", "Hand brake"},
    {"NitroButton", "Nitro"},
    {"AcceptMissionButton", "Accept"},
    {"DeclineMissionButton", "Decline"},
    {"ObjectiveGoButton", "Go"},
    {"ResumeButton", "Resume"},
    {"RestartButton", "Restart"},
    {"MainMenuButton", "Main menu"},
    {"QuitButton", "Quit"},
    {"ConfirmYesButton", "Yes"},
    {"ConfirmNoButton", "No"},
    {"ContinueButton", "Continue"},
    {"NextLevelButton", "Next mission"},
    {"DoubleRewardButton", "Reward x2"},
    {"NoThanksButton", "No thanks"},
    {"RetryButton", "Retry"},
    {"SkipLevelButton", "Skip"},
    {"RefuelButton", "Refuel"},
    {"RateButton", "Rate"},
    {"RateLaterButton", "Later"},
    // Racing kit.
    {"ButtonModeToggle", "Buttons"},
    {"AccelModeToggle", "Tilt"},
    {"VibrateToggle", "Vibration"},
    {"AudioToggle", "Sound"},
    {"MusicToggle", "Music"},
    {"SensitivitySlider", "Steering sensitivity"},
    {"StartButton", "Start"},
    {"Level1", "Level 1"},
    {"Level2", "Level 2"},
    {"EraseButton", "Erase data"},
    {"BuyButton", "Buy"},
    {"NextVehicleButton", "Next >"},
    {"PreviousVehicleButton", "< Prev"},
    {"WheelColorButton", "Wheel colour"},
    {"SmokeColorButton", "Smoke colour"},
    {"RandomColorButton", "Random colour"},
    {"CameraButton", "Camera"},
    {"AccelButton", "Gas"},
    {"HandBrakeButton", "Hand brake"},
    {"TiltAccelButton", "Gas"},
    {"TiltBackButton", "Reverse"},
    {"TiltHandBrakeButton", "Hand brake"},
    {"TiltNitroButton", "Nitro"},
};

// Held controls named like buttons of the menus.
constexpr Entry kHeldCaptions[] = {
    {"BackButton", "Reverse"},
};

// By how the name ends, for the many close and back buttons of the panels.
constexpr Entry kEndings[] = {
    {"CrossButton", "Close"},
    {"CloseButton", "Close"},
    {"BackButton", "Back"},
    {"CloseColorsButton", "Close"},
    {"CloseNoticeButton", "OK"},
    {"CloseSettingsButton", "Close"},
    // The showroom's colour swatches, alike for rims and smoke.
    {"Swatch1", "White"},
    {"Swatch2", "Black"},
    {"Swatch3", "Red"},
    {"Swatch4", "Blue"},
    {"Swatch5", "Green"},
    {"Swatch6", "Yellow"},
};

// Returns the words for one control, or an empty view when no table knows it. The order of the
// tables decides: "StoreCongratsCloseButton" gets "OK" from its own entry before the ending
// "CloseButton" could make it "Close", and "TiltBackButton" gets "Reverse" instead of "Back". The
// returned view points into string literals, so it stays valid whatever happens to the name.
std::string_view CaptionFor(std::string_view name, bool held) {
    for (const auto& [control, words] : kHeldCaptions) {
        // "BackButton" can be a driving control or a menu button, and only the held flag tells
        // them apart. Held, it becomes "Reverse" here; otherwise it finds no whole-name entry and
        // ends up as "Back" through kEndings. A held control not listed here goes on to the other
        // tables, as the name "GasButton" would.
        if (held && control == name) {
            return words;
        }
    }
    for (const auto& [control, words] : kCaptions) {
        // The whole name must match, including its case. "GamePlayButton" ends like "PlayButton"
        // but reads "Drive", not "Play". The first match wins, so a second entry for the same name
        // would have no effect.
        if (control == name) {
            return words;
        }
    }
    for (const auto& [ending, words] : kEndings) {
        // None of these endings is itself the end of another, so their order makes no difference.
        // A new entry that ends like an existing one, say a longer name ending in "BackButton",
        // would have to stand before it.
        if (name.ends_with(ending)) {
            return words;
        }
    }
    return {};
}

} // namespace

// Can be run again on the same scene: controls that already have a caption keep it, and only the
// others are filled in. Whether an object is active is not checked. Controls with the same name
// get the same words, so "RewardCoinsButton" reads "Free coins" both in the main menu and in the
// garage.
void SceneCaptions::Apply(core::Engine& engine) {
    for (const auto& object : engine.objects()) {
        const bool held = object->GetComponent<ui::PointerHold>() != nullptr;
        // An object with neither component is skipped before the lookup, so a listed name alone
        // does not produce a caption. One with both counts as held.
        if (!held && object->GetComponent<ui::Selectable>() == nullptr) {
            continue;
        }
        const std::string_view words = CaptionFor(object->name, held);
        // A caption already on the object wins over the table, whether the scene or an earlier
        // pass put it there. Without this test, a repeated pass would add another Caption.
        if (!words.empty() && object->GetComponent<ui::Caption>() == nullptr) {
            // Only a component is added here. Creating objects inside this loop could upset the
            // walk over the engine's list.
            object->AddComponent<ui::Caption>().text = std::string(words);
        }
    }
}

} // namespace tv::scenes
