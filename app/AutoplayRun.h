#pragma once

#include "app/MenuRoad.h"
#include "app/RunOptions.h"

#include <functional>
#include <ostream>
#include <string>

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv {
class GamePlayManager;
}

namespace tv::app {

class GameSession;
class Pilot;

// The game's typical road, played through the player's own controls: the start-up screen and the menus into
// the driving scene (see MenuRoad), then there: walk to a car and get in, drive and drift for coins, take the
// mission offers until a checkpoint mission and a parking mission are completed (doubling the first one's pay
// with a rewarded video), let one more run out of time, and back to the main menu through the pause panel
// before quitting. Every step goes on the timeline, adverts included. `seconds` of the options caps the
// simulated time.
class AutoplayRun {
public:
    // `watch`, when given, sees the session before its first frame (a window attaches itself there); when it
    // answers false the run stops there with status 2.
    using Watch = std::function<bool(GameSession&)>;
    AutoplayRun(RunOptions options, std::ostream& out, std::ostream& err, Watch watch = {});

    // 0 when every step succeeded; 1 when one failed (named on the timeline and on `err`) or the final save
    // failed; 2 on an unusable set-up; 128 + the signal's number after a quit signal (the game still quits
    // and saves).
    int Run();

private:
    bool reachTheDrivingScene(Pilot& pilot);
    bool backToTheMenu(Pilot& pilot);
    MenuRoad menuRoad(Pilot& pilot);
    bool getIntoACar(Pilot& pilot);
    bool walkIntoCar(Pilot& pilot, core::GameObject& car);
    bool getOutAndInAgain(Pilot& pilot);
    bool driftForCoins(Pilot& pilot);
    bool playMissions(Pilot& pilot);
    bool completeMission(Pilot& pilot, int missionNumber);
    bool answerTheRatePrompt(Pilot& pilot);
    // Waits for the mission's objective box and taps its go button.
    bool objective(Pilot& pilot);
    bool driveCheckpoints(Pilot& pilot);
    bool parkInTheSpot(Pilot& pilot);
    bool failMission(Pilot& pilot);
    bool waitForOffer(Pilot& pilot);
    void cruise(Pilot& pilot, const GamePlayManager& gpm);
    void note(Pilot& pilot, const std::string& what);
    // Notes why the step fails and keeps it for the closing message; returns false.
    bool fail(Pilot& pilot, const std::string& why);

    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    Watch watch_;
    float cruiseAlong_ = 0.0f;
    bool doubled_ = false;
    std::string failure_;
};

} // namespace tv::app
