#pragma once

namespace tv {

class GamePlayManager;

// What the driving scene does to itself when a mission ends, on the manager's panels, cameras and managers:
// a failure freezes the game behind the fail panel; a completion shows the car and the complete panel, stops
// the countdown and the mission and hides every mission's objects. The pay-out, the panel's timed buttons and
// the reports stay with the manager.
class MissionOutcome {
public:
    MissionOutcome() = delete;

    static void Fail(GamePlayManager& gpm);
    static void Complete(GamePlayManager& gpm);
    // The driven car's engine sound goes off behind the complete panel and on again back in free driving.
    static void SetEngineAudio(GamePlayManager& gpm, bool on);

private:
    // Resets the countdown to its resting time and hides it; a failure also halts it.
    static void restCountdown(GamePlayManager& gpm, bool halt);
};

} // namespace tv
