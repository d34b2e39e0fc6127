#pragma once

#include "app/pilot/Finger.h"
#include "app/run/GameSession.h"
#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace tv {
class GamePlayManager;
}

namespace tv::app {

// Plays the game the way a player does: it walks with the on-screen stick, presses the on-screen drive
// buttons and taps buttons where they show on screen, through the pointer route the window feeds, one frame
// at a time.
class Pilot {
public:
    // Nothing runs past `deadline` seconds of simulated time.
    Pilot(GameSession& session, double deadline) : session_(session), deadline_(deadline) {}

    // Steps frames until `done` holds or `seconds` of simulated time pass; false on time-out, at the deadline
    // or when a quit signal arrives.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void Wait(double seconds);

    // Taps the button once no full-screen advert covers the game; false, with the reason in missed(), when
    // the button does not show where a finger could press it.
    bool Tap(const std::string& buttonName);
    // Taps the button only when it shows: for a panel that may or may not have come.
    bool TapIfShown(const std::string& buttonName);
    bool Slide(const std::string& sliderName, float fraction);
    // The control shows where a finger could press it (a panel that slides in is pressed once it is in).
    bool CanPress(const std::string& name) { return finger_.CanPress(name); }
    const std::string& missed() const { return finger_.missed(); }
    // Drags the on-screen walking stick with a finger of its own, `direction` from its middle at full travel;
    // a zero direction lifts the finger. False, with the reason in missed(), when the stick is not on screen.
    bool Stick(glm::vec2 direction);
    // The walking stick shows where a finger could take it: the player is on foot.
    bool CanWalk();
    // Pushes the stick so the character walks toward `target`, read as the player sees it: up walks away
    // from the on-foot camera. Lets go of the stick outside the driving scene.
    bool WalkTowards(glm::vec3 target);
    // Presses and lets go of the phone's back key, a frame each, through the keys' input route.
    void Back();
    // The game goes to the background for `seconds` of real time and comes back, as when the window loses
    // its focus and gets it again: every finger lifts, and the game pauses meanwhile.
    void Background(double seconds);

    // One frame's worth of driving towards `target` at up to `speedKmh`: steering with the left and right
    // buttons, speed with gas and brake; a car stuck against something backs away first. Returns the flat
    // distance left to the target.
    float DriveTowards(glm::vec3 target, float speedKmh);
    bool Hold(const std::string& touchButtonName, bool held);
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
    Finger finger_;
    // The driving scene's manager, looked for once per scene load: the driver reads it every frame, and the
    // menus have none.
    core::Ref<GamePlayManager> manager_;
    int managerSoughtAtLoad_ = -1;
};

} // namespace tv::app
