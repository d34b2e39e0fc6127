#pragma once

#include "app/RunOptions.h"

#include <ostream>

namespace tv::app {

class Pilot;

// The game's typical road, played through the player's own controls: the start-up screen and the menus into
// the driving scene (see MenuRoad), then there: walk to a car and get in, drive and drift for coins, take the
// mission offers until a checkpoint mission and a parking mission are completed (doubling the first one's pay
// with a rewarded video), let one more run out of time, and back to the main menu through the pause panel
// before quitting. Every step goes on the timeline, adverts included. `seconds` of the options caps the
// simulated time.
class AutoplayRun {
public:
    AutoplayRun(RunOptions options, std::ostream& out, std::ostream& err);

    // 0 when every step succeeded; 1 when one failed (the timeline says which); 2 on an unusable set-up.
    int Run();

private:
    bool reachTheDrivingScene(Pilot& pilot);
    bool backToTheMenu(Pilot& pilot);
    bool getIntoACar(Pilot& pilot);
    bool driftForCoins(Pilot& pilot);
    bool playMissions(Pilot& pilot);
    bool completeMission(Pilot& pilot, int missionNumber);
    bool driveCheckpoints(Pilot& pilot);
    bool parkInTheSpot(Pilot& pilot);
    bool failMission(Pilot& pilot);
    bool waitForOffer(Pilot& pilot);
    void cruise(Pilot& pilot);
    void note(Pilot& pilot, const std::string& what);

    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    float cruiseAlong_ = 0.0f;
    bool doubled_ = false;
};

} // namespace tv::app
