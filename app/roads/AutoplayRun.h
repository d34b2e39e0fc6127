#pragma once

#include "app/command/RunOptions.h"
#include "app/roads/DrivingRoad.h"
#include "app/roads/MenuRoad.h"
#include "app/sights/DrivingSights.h"
#include "app/sights/MenuSights.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv::app {

class GameSession;
class Pilot;

// A road of the game played through the player's own controls, one step after another, every step on the
// timeline, adverts included (the roads are listed in AutoplayRoads.h). The default road: the start-up
// screen and the menus into the driving scene (see MenuRoad), then there (see DrivingRoad): walk to a car
// and get in, drive and drift for coins, take the mission offers until a checkpoint mission and a parking
// mission are completed, let one more run out of time, and back to the main menu before quitting.
// `seconds` of the options caps the simulated time.
class AutoplayRun {
public:
    // `watch`, when given, sees the session before its first frame (a window attaches itself there); when it
    // answers false the run stops there with status 2.
    using Watch = std::function<bool(GameSession&)>;
    AutoplayRun(RunOptions options, std::ostream& out, std::ostream& err, Watch watch = {});

    // 0 when every step succeeded; 1 when one failed (named on the timeline and on `err`) or the final save
    // failed; 2 on an unusable set-up or a road of the racing kit; 128 + the signal's number after a quit
    // signal (the game still quits and saves).
    int Run();
    // Called by the watcher when it quits the game itself, on purpose (the window's screenshot is written):
    // the road then ends there without counting as a failed step.
    void EndOnPurpose(std::string why) { endedOnPurpose_ = std::move(why); }

private:
    struct Step {
        const char* name;
        std::function<bool(Pilot&)> play;
    };
    // The road the options name is one of the game's, not of the racing kit.
    bool knowsTheRoad() const;
    std::string_view roadName() const;
    // The steps of the road the options name.
    std::vector<Step> road(Pilot& pilot);
    std::vector<Step> missionsRoad();
    std::vector<Step> menusRoad(Pilot& pilot);
    std::vector<Step> drivingRoad(Pilot& pilot);
    MenuRoad menuRoad(Pilot& pilot);
    void note(Pilot& pilot, const std::string& what);
    // Notes why the step fails and keeps it for the closing message; returns false.
    bool fail(Pilot& pilot, const std::string& why);

    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    Watch watch_;
    std::string endedOnPurpose_;
    Pilot* pilot_ = nullptr;
    DrivingRoad driving_;
    std::unique_ptr<MenuSights> menus_;
    std::unique_ptr<DrivingSights> drivingSights_;
    std::string failure_;
};

} // namespace tv::app
