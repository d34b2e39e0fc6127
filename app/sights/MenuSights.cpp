/*
 * Walks the main menu's side paths by tapping named buttons, waiting for scenes or adverts, and
 * noting what the screen, the coin balance and the stored progress then show. A tap or scene wait
 * that answers false ends the method there, with the game left on whatever screen it had reached.
 * What depends on chance or on saved progress, such as a missing video, a rate prompt or a locked
 * level, is handled as a normal branch. The walks that change scene finish by waiting for the main
 * menu, except leaving the game, which has to come last.
 */
#include "app/sights/MenuSights.h"

#include "app/pilot/OnScreen.h"
#include "app/pilot/Pilot.h"
#include "frontend/menus/VehicleSelection.h"
#include "frontend/store/StoreScene.h"
#include "platform/core/objects/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

namespace tv::app {
namespace {

// A full-screen advert stays up five seconds when watched; the player waits a moment more.
constexpr double kAdvertSeconds = 6.0;
// The longest wait for a scene to come up.
constexpr double kSceneSeconds = 20.0;
// The store's offers past the first, which the default road watches.
constexpr int kFirstOtherOffer = 2;

// The chooser's car model shown on its turntable.
std::string CarOnShow() {
    // The models are numbered from 1, so the loop includes kCarCount itself; the first one shown
    // gives the name.
    for (int car = 1; car <= VehicleSelection::kCarCount; ++car) {
        if (const std::string name = "ChooserCar" + std::to_string(car); Shown(name)) {
            return name;
        }
    }
    return "no car";
}

} // namespace

bool MenuSights::CoinVideo() {
    // Read before the tap, so a payment made at any moment after it shows as a rise: 200 before
    // and 1700 after is noted as 1500 coins.
    const int before = CoinBalance::Get();
    if (!road_.Tap("RewardCoinsButton")) {
        return false;
    }
    const bool paid = pilot_.RunUntil([&] { return CoinBalance::Get() > before; }, kAdvertSeconds);
    // Runs whether or not coins came: the payment can arrive while the advert still covers the
    // menu, and the next tap needs the menu clear.
    pilot_.Wait(kAdvertSeconds);
    note_(paid ? fmt::format("the menu's rewarded video paid {} coins", CoinBalance::Get() - before)
               : "the menu found no rewarded video: nothing paid");
    return true;
}

bool MenuSights::StoreOffers() {
    if (!road_.Tap("StoreButton")) {
        return false;
    }
    pilot_.Wait(0.5);
    // The watch tab comes last because the offers tapped below are on it.
    for (const char* tab : {"StoreTabCurrenciesButton", "StoreTabSpecialButton", "StoreTabWatchButton"}) {
        if (!road_.Tap(tab)) {
            return false;
        }
        pilot_.Wait(0.2);
    }
    note_("the store's currency and special tabs looked at, then back to its videos");
    for (int offer = kFirstOtherOffer; offer <= StoreScene::kOfferCount; ++offer) {
        if (!watchOffer(offer)) {
            return false;
        }
    }
    return road_.Tap("StoreCloseButton");
}

bool MenuSights::watchOffer(int offer) {
    const std::string n = std::to_string(offer);
    const std::string progress = "StoreOffer" + n + "Progress";
    // The view is recognised by this text changing, so it must be read before the tap. For offer 2
    // the names are StoreOffer2Progress and StoreOffer2Button.
    const std::string before = TextOf(progress);
    if (!road_.Tap(("StoreOffer" + n + "Button").c_str())) {
        return false;
    }
    const bool counted = pilot_.RunUntil([&] { return TextOf(progress) != before; }, kAdvertSeconds);
    pilot_.Wait(kAdvertSeconds);
    note_(counted ? fmt::format("store offer {} counted a view: {}", offer, TextOf(progress))
                  : fmt::format("store offer {} found no rewarded video", offer));
    // Looked for only after the advert's wait. The panel is closed here so that the next offer, or
    // the store's close button, can be tapped.
    if (Shown("StoreCongrats")) {
        note_(fmt::format("store offer {} paid out", offer));
        return road_.Tap("StoreCongratsCloseButton");
    }
    return true;
}

bool MenuSights::BackKeyAndExitDialog() {
    note_("the back key");
    pilot_.Back();
    if (!Shown("ExitPanel")) {
        // With no exit panel up, this tap's answer is the method's answer, and the rate prompt is
        // not looked for.
        return road_.Tap("ExitNoButton");
    }
    note_("the exit dialog came up");
    if (Shown("RatingPanel")) {
        note_("the rate prompt over it: four stars");
        if (!road_.Tap("Star4Button")) {
            return false;
        }
        pilot_.Wait(0.5);
        // What lies on top is closed first: the review, then the rate prompt, then the exit
        // dialog. Either of the first two may be gone or never have come, so each is tapped only
        // when shown.
        if (Shown("ReviewObject") && !road_.Tap("ReviewCloseButton")) {
            return false;
        }
        if (Shown("RatingPanel") && !road_.Tap("RatingCloseButton")) {
            return false;
        }
    }
    note_("no, stay in the game");
    return road_.Tap("ExitNoButton");
}

bool MenuSights::AwayAndBack() {
    note_("the game goes to the background and comes back");
    pilot_.Background(2.0);
    // The app-open advert, when there is one, covers the menu for a while.
    pilot_.Wait(kAdvertSeconds);
    // No step here reports a failure, so the answer is true with or without an advert.
    return true;
}

bool MenuSights::VehicleChooserAndLevelList() {
    note_("the vehicle chooser");
    if (!road_.Tap("CarChooserButton") || !road_.WaitForScene(SceneNames::kVehicleSelection, kSceneSeconds)) {
        return false;
    }
    for (const char* browse : {"NextCarButton", "NextCarButton", "PrevCarButton"}) {
        if (!road_.Tap(browse)) {
            return false;
        }
        pilot_.Wait(0.2);
        note_(fmt::format("the chooser shows {}", CarOnShow()));
    }
    if (!road_.Tap("SelectCarButton")) {
        return false;
    }
    note_(fmt::format("car {} chosen; on to the level list", GameConstants::activeCar));
    if (!road_.WaitForScene(SceneNames::kLevelSelection, kSceneSeconds)) {
        return false;
    }
    // With no stored count the default of 1 applies, so a new player has one level open.
    note_(fmt::format("the level list: {} levels open",
                      prefs::PlayerPrefs::GetInt(GameConstants::unlockedLevels, 1)));
    return road_.Tap("BackButton") && road_.WaitForScene(SceneNames::kMainMenu, kSceneSeconds);
}

bool MenuSights::LevelPage() {
    note_("play, then the mode screen's second mode");
    // The || chain keeps the order: each button is tapped only once the scene before it has come
    // up. CareerModeButton is tapped here on the mode screen and again below on the track screen.
    if (!road_.Tap("PlayButton") || !road_.WaitForScene(SceneNames::kModeSelection, kSceneSeconds) ||
        !road_.Tap("CareerModeButton") || !road_.WaitForScene(SceneNames::kTrackSelection, kSceneSeconds)) {
        return false;
    }
    for (const char* button : {"Track1Button", "CareerModeButton", "NextPageButton", "PrevPageButton"}) {
        if (!road_.Tap(button)) {
            return false;
        }
    }
    note_(fmt::format("the level page: track {}, mode {}", GameConstants::activeTrack,
                      GameConstants::activeMode));
    if (!road_.Tap("PageLevel2Button")) {
        return false;
    }
    // The notice depends on the player's progress. When it does come up, it has to be closed
    // before level 1 can be tapped.
    if (Shown("LockedPanel")) {
        note_("level 2 is locked: its notice came up");
        if (!road_.Tap("LockedCloseButton")) {
            return false;
        }
    }
    note_("level 1, on to the map choice");
    return road_.Tap("PageLevel1Button") && road_.WaitForScene(SceneNames::kMainMenu, kSceneSeconds);
}

bool MenuSights::LeaveTheGame() {
    note_("the exit button");
    if (!road_.Tap("ExitButton")) {
        return false;
    }
    // The rate prompt may come up with the exit dialog; it is closed without a rating to get to
    // the yes button.
    if (Shown("RatingPanel") && !road_.Tap("RatingCloseButton")) {
        return false;
    }
    note_("yes, leave the game");
    // The tap alone is not enough: the engine must report that it has quit within the time limit,
    // or the answer is false.
    return road_.Tap("ExitYesButton") &&
           pilot_.RunUntil([&] { return pilot_.session().engine().hasQuit(); }, 1.0);
}

} // namespace tv::app
