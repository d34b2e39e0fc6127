#pragma once

#include <array>
#include <string_view>

namespace tv::app {

// One road the autoplay can take: its name for `autoplay --road`, what it visits (for the help) and whether
// it starts at the racing kit's menu.
struct AutoplayRoad {
    std::string_view name;
    std::string_view visits;
    bool kit;
};

// Every road; the first is the one the autoplay takes when none is named.
inline constexpr std::array kAutoplayRoads = {
    AutoplayRoad{"missions",
                 "the menus into the driving scene, get in, drift, a checkpoint and a parking mission, a "
                 "failed one, back to the menu through its quit",
                 false},
    AutoplayRoad{
        "menus",
        "the main menu's doubled daily prize, 1500-coin video, store offers, back key and exit "
        "dialog with its rate prompt, the app-open advert on resume, the vehicle chooser and the level "
        "list it leads to, the second mode's level page, then leaves through the exit dialog",
        false},
    AutoplayRoad{"driving",
                 "the driving scene's race mode, nitro and nitro reward, the spare car's own enter and exit "
                 "buttons with their rewarded video, the car changer, the rate prompt's rate button, and the "
                 "mission-failed panel's retry, skip (to the level list) and quit with its confirm",
                 false},
    AutoplayRoad{"kit",
                 "the racing kit's settings, its showroom (browse, buy, colours), then its erase, which goes "
                 "back to the game's start-up screen and main menu",
                 true},
    AutoplayRoad{"kit-level2",
                 "the racing kit's level list: its second level, raced as --race races the first", true},
};

} // namespace tv::app
