#pragma once

#include "app/roads/MenuRoad.h"

#include <functional>
#include <string>

namespace tv::app {

class Pilot;

// The main menu's road past what the default road leaves aside, through the menus' own buttons: the
// menu's video for 1500 coins, the store's other offers and tabs, the back key and the exit dialog with the
// rate prompt over it, the app-open advert on coming back from the background, the vehicle chooser and the
// level list it leads to, the mode screen's second mode with its level page, and at the end the exit
// dialog's yes.
class MenuSights {
public:
    MenuSights(Pilot& pilot, MenuRoad::Note note, MenuRoad::Fail fail)
        : pilot_(pilot), note_(note), road_(pilot, note, std::move(fail)) {}

    // The start-up screen to the main menu, doubling the daily-rewards package's prize on the way.
    bool ToTheMainMenu() { return road_.ToTheMainMenu(true); }
    bool CoinVideo();
    bool StoreOffers();
    bool BackKeyAndExitDialog();
    bool AwayAndBack();
    bool VehicleChooserAndLevelList();
    // Play, the mode screen's second mode and its level page: a track, the race type, the pages of levels,
    // a locked level's notice and an open level, which hands on to a map choice no scene fills, so the game
    // comes back to the main menu.
    bool LevelPage();
    bool LeaveTheGame();

private:
    // Taps a store offer and waits for its video to be watched and the store to take taps again.
    bool watchOffer(int offer);

    Pilot& pilot_;
    MenuRoad::Note note_;
    MenuRoad road_;
};

} // namespace tv::app
