#pragma once

#include <functional>
#include <string>

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv {
class GamePlayManager;
}

namespace tv::app {

class Pilot;

// The driving scene's part of the autoplay roads, played through the scene's own controls: walk to a car and
// get in, drive and drift for coins, take the mission offers until a checkpoint mission and a parking
// mission are completed (doubling the first one's pay with a rewarded video), and let a mission run out of
// time. It keeps what the player remembers between steps: how far round the ring the car cruises, and
// whether a mission's pay was doubled yet.
class DrivingRoad {
public:
    using Note = std::function<void(const std::string&)>;
    // Records why the road stopped; answers false.
    using Fail = std::function<bool(const std::string&)>;

    DrivingRoad(Note note, Fail fail) : note_(std::move(note)), fail_(std::move(fail)) {}

    bool GetIntoACar(Pilot& pilot);
    bool DriftForCoins(Pilot& pilot);
    bool PlayMissions(Pilot& pilot);
    // Accepts the next offer and lets its countdown run out, up to the mission-failed panel.
    bool FailMission(Pilot& pilot);
    // Gets out through the get-out button, leaving the car parked.
    bool GetOut(Pilot& pilot);
    // Walks back to the car left parked and gets in again through the get-in button.
    bool GetBackIn(Pilot& pilot);
    // One frame's worth of driving round the ring road.
    void Cruise(Pilot& pilot);
    // Drives the ring until a mission offer has slid in.
    bool WaitForOffer(Pilot& pilot);
    // The rate prompt is answered "later" unless the player is asked to rate.
    void rateWhenAsked(bool rate) { rate_ = rate; }

private:
    bool walkIntoCar(Pilot& pilot, core::GameObject& car);
    bool getOutAndInAgain(Pilot& pilot);
    bool completeMission(Pilot& pilot, int missionNumber);
    bool answerTheRatePrompt(Pilot& pilot);
    // Waits for the mission's objective box and taps its go button.
    bool objective(Pilot& pilot);
    bool driveCheckpoints(Pilot& pilot);
    bool parkInTheSpot(Pilot& pilot);
    void cruise(Pilot& pilot, const GamePlayManager& gpm);
    void note(Pilot& pilot, const std::string& what);
    bool fail(Pilot& pilot, const std::string& why);

    Note note_;
    Fail fail_;
    float cruiseAlong_ = 0.0f;
    bool doubled_ = false;
    bool rate_ = false;
};

} // namespace tv::app
