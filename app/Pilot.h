#pragma once

#include "app/GameSession.h"
#include "app/TouchButtons.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace tv {
class GamePlayManager;
}

namespace tv::app {

// Plays the game the way a player does: it walks with the on-screen stick, presses the on-screen drive
// buttons and taps buttons, all through the same input and click routes, one frame at a time.
class Pilot {
public:
    // Nothing runs past `deadline` seconds of simulated time.
    Pilot(GameSession& session, double deadline) : session_(session), deadline_(deadline) {}

    // Steps frames until `done` holds or `seconds` of simulated time pass; false on time-out, at the deadline
    // or when a quit signal arrives.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void Wait(double seconds);

    bool Tap(const std::string& buttonName);
    void Stick(glm::vec2 direction);
    // Pushes the stick so the character walks toward `target`, read as the player sees it: up walks away
    // from the on-foot camera. Lets go of the stick outside the driving scene.
    void WalkTowards(glm::vec3 target);

    // One frame's worth of driving towards `target` at up to `speedKmh`: steering with the left and right
    // buttons, speed with gas and brake; a car stuck against something backs away first. Returns the flat
    // distance left to the target.
    float DriveTowards(glm::vec3 target, float speedKmh);
    void Hold(const std::string& touchButtonName, bool held);
    void ReleaseDriveButtons();

    GameSession& session() { return session_; }
    // The deadline has been reached.
    bool timedOut() const { return session_.now() >= deadline_; }

private:
    void waitForTheScreen();
    void refuelWhenEmpty();
    void unstick(double now);
    GamePlayManager* manager();

    GameSession& session_;
    double deadline_;
    double lastDrive_ = 0.0;
    double crawlingSince_ = 0.0;
    double backingUpUntil_ = -1e9;
    TouchButtons touches_;
    // The driving scene's manager, looked for once per scene load: the driver reads it every frame, and the
    // menus have none.
    core::Ref<GamePlayManager> manager_;
    int managerSoughtAtLoad_ = -1;
};

} // namespace tv::app
