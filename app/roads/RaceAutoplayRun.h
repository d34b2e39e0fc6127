#pragma once

#include "app/command/RunOptions.h"

#include <glm/glm.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tv {
class VehicleControl;
} // namespace tv

namespace tv::app {

class GameSession;
class Pilot;

// A race of the racing kit played the way a player plays it: the kit menu starts its first level through its
// play, level and start buttons (the road "kit" runs no race: the kit's settings and showroom, then its
// erase), the countdown runs
// with the player's car on its autopilot, the player then drives with the on-screen pedals and steering
// buttons until the first lap anywhere ends the race, and the autopilot brings the cars on home. The
// timeline shows the countdown, every lap with its time, each car's place at the finish, every time a car
// is put back on the track and, at the end, how often each car was. `seconds` of the options caps the
// simulated time.
class RaceAutoplayRun {
public:
    RaceAutoplayRun(RunOptions options, std::ostream& out, std::ostream& err);

    // 0 when the race was counted down, run and finished; 1 when it was not (the timeline says where it
    // stopped); 2 on an unusable set-up.
    int Run();

    // Laps the player's car completes before the run ends.
    static constexpr int kPlayerLaps = 2;
    // A car that moved further than this in one frame was put back on the track: no car drives that fast.
    static constexpr float kPutBackJump = 5.0f;

    // Runs after every frame of the race, once that frame's put-backs are noted: a test's way to upset a car
    // the way a crash would.
    void OnEachRaceFrame(std::function<void()> upset) { eachRaceFrame_ = std::move(upset); }

private:
    struct Car {
        VehicleControl* control;
        int laps = 0;
        glm::vec3 at{0.0f};
        int putBacks = 0;
    };

    // The steps of the road the options name, up to the race's start.
    bool playTheRoad(GameSession& session, Pilot& pilot);
    // The level list's level (1 or 2) and its start button, until the level's scene is on.
    bool startTheLevel(GameSession& session, Pilot& pilot, int level);
    bool fail(GameSession& session, const std::string& why);
    bool countDown(GameSession& session);
    bool race(GameSession& session, Pilot& pilot);
    void driveThePlayersCar(Pilot& pilot);
    void noteLaps(GameSession& session);
    void notePutBacks(GameSession& session);
    void notePutBackCounts(GameSession& session);
    void notePlaces(GameSession& session);
    void note(GameSession& session, const std::string& what, const std::string& detail);

    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<Car> cars_;
    std::string failure_;
    std::function<void()> eachRaceFrame_;
};

} // namespace tv::app
