#include "app/roads/MenuRoad.h"

#include "app/pilot/OnScreen.h"
#include "app/pilot/Pilot.h"
#include "frontend/dailyreward/DateMaster.h"
#include "frontend/garage/CharacterSelection.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/device/DeviceClock.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace tv::app {
namespace {

using services::DateTime;
using services::TimeSpan;

int Coins() {
    return CoinBalance::Get();
}

bool Unlocked(int car) {
    return car == 1 || prefs::PlayerPrefs::GetInt("car" + std::to_string(car), 0) == 1;
}

} // namespace

bool MenuRoad::ToTheMainMenu(bool doubleThePrize) {
    comeBackTomorrow();
    // The daily rewards open over the menu by themselves; nothing behind them can be pressed until they
    // close.
    return WaitForScene(SceneNames::kMainMenu, 10.0) && dailyRewards(doubleThePrize) && privacyNotice();
}

bool MenuRoad::ToTheDrivingScene() {
    if (!ToTheMainMenu(false) || !storeView() || !changeASetting()) {
        return false;
    }
    note_("play");
    if (!Tap("PlayButton") || !WaitForScene(SceneNames::kModeSelection, 10.0)) {
        return false;
    }
    note_("the open world, then on to the garage");
    // The scene-change screen shows the interstitial the mode screen asked for on the way.
    return Tap("FreeRoamButton") && Tap("GarageSelectionButton") &&
           WaitForScene(SceneNames::kGarageSelection, 20.0) && garage();
}

bool MenuRoad::BackToTheMenu() {
    if (Shown("LevelFailPanel")) {
        note_("quit from the mission-failed panel; no, not yet; quit again and confirm");
        if (!Tap("QuitButton") || !Tap("ConfirmNoButton") || !Tap("QuitButton") || !Tap("ConfirmYesButton")) {
            return false;
        }
    } else {
        note_("pause, then back to the main menu");
        if (!Tap("PauseButton") || !Tap("MainMenuButton")) {
            return false;
        }
    }
    return WaitForScene(SceneNames::kMainMenu, 10.0);
}

// The player returns a day after the last daily rewards, so that a run on the data directory a previous
// run left is offered them as the first run was.
void MenuRoad::comeBackTomorrow() {
    auto& clock = pilot_.session().engine().system<services::DeviceClock>();
    const DateTime now = clock.Now();
    DateTime target = now;
    const TimeSpan dayAndAMinute = TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1);
    if (const auto reference = DateMaster::savedTime()) {
        target = std::max(target, *reference + dayAndAMinute);
    }
    if (const auto claimed = packages::DailyRewards::lastClaimTime()) {
        target = std::max(target, claimed->Date() + dayAndAMinute);
    }
    if (target > now) {
        clock.SetNow(target);
        note_("the player comes back a day after the last daily rewards");
    }
}

bool MenuRoad::WaitForScene(const char* name, double seconds) {
    const bool reached =
        pilot_.RunUntil([name] { return core::SceneManager::GetActiveScene().name == name; }, seconds);
    if (!reached) {
        return fail_(fmt::format("the scene {} did not come", name));
    }
    // A scene's components start on the frame after it is built; the player looks before tapping.
    pilot_.Wait(0.2);
    return true;
}

bool MenuRoad::Tap(const char* button) {
    return pilot_.Tap(button) || fail_(pilot_.missed());
}

bool MenuRoad::privacyNotice() {
    if (!Tap("PrivacyButton")) {
        return false;
    }
    pilot_.Wait(1.0);
    if (!Tap("PrivacyAcceptButton")) {
        return false;
    }
    note_("privacy notice read and accepted");
    return true;
}

bool MenuRoad::dailyRewards(bool doubleThePrize) {
    // The package's panel comes up a moment after the menu.
    pilot_.Wait(0.5);
    // The package's window lies over the game's own calendar.
    if (Shown("DailyRewardsWindow")) {
        if (!Tap("DailyRewardsClaimButton")) {
            return false;
        }
        note_("the daily-rewards prize claimed");
        pilot_.Wait(0.5);
        if (doubleThePrize && !doublePrize()) {
            return false;
        }
        if (!Tap("DailyRewardsCloseButton")) {
            return false;
        }
    }
    if (Shown("DailyRewardPanel")) {
        if (!Tap("DailyRewardClaimButton")) {
            return false;
        }
        note_("the day's reward of the calendar claimed");
    }
    return true;
}

// A rewarded video pays the day's prize once more; the coins come when the video has been watched.
bool MenuRoad::doublePrize() {
    const int before = Coins();
    if (!Tap("DailyRewardsDoubleButton")) {
        return false;
    }
    const bool paid = pilot_.RunUntil([&] { return Coins() > before; }, 10.0);
    pilot_.Wait(0.5);
    note_(paid ? fmt::format("the daily-rewards prize doubled with a rewarded video: {} coins more",
                             Coins() - before)
               : "no rewarded video came: the daily-rewards prize stays single");
    return true;
}

bool MenuRoad::storeView() {
    if (!Tap("StoreButton")) {
        return false;
    }
    pilot_.Wait(0.5);
    const int before = Coins();
    if (!Tap("StoreOffer1Button")) {
        return false;
    }
    const bool paid = pilot_.RunUntil([&] { return Coins() > before; }, 10.0);
    // The advert plays on over the paused game until it closes.
    pilot_.Wait(6.0);
    note_(paid ? "the store paid for a rewarded video" : "the store found no rewarded video: nothing paid");
    pilot_.TapIfShown("StoreCongratsCloseButton");
    if (!Tap("StoreCloseButton")) {
        return false;
    }
    pilot_.Wait(0.5);
    return true;
}

bool MenuRoad::changeASetting() {
    if (!Tap("SettingsButton")) {
        return false;
    }
    pilot_.Wait(0.2);
    if (!Tap("QualityButton2")) {
        return false;
    }
    note_("graphics quality set to 2");
    return Tap("SettingsCloseButton");
}

bool MenuRoad::garage() {
    if (!unlockACar()) {
        return false;
    }
    note_(fmt::format("drive car {}", GameConstants::activeCar));
    return Tap("SelectCarButton") && WaitForScene(SceneNames::kGamePlay, 20.0);
}

// Buys the cheapest locked car the balance pays for, if any, and leaves it on show; otherwise the garage
// stays on car 1.
bool MenuRoad::unlockACar() {
    for (int car = 2; car <= CharacterSelection::kBrowsableCars; ++car) {
        if (Unlocked(car) || Coins() < CharacterSelection::priceOf(car)) {
            continue;
        }
        while (GameConstants::activeCar != car) {
            if (!Tap("NextCarButton")) {
                return false;
            }
        }
        if (!Tap("UnlockButton")) {
            return false;
        }
        note_(fmt::format("car {} unlocked for {} coins", car, CharacterSelection::priceOf(car)));
        return Tap("CompletionPanelCloseButton");
    }
    return true;
}

} // namespace tv::app
