#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/core/time/Routine.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace tv {

class GamePlayManager;

// The mission countdown, shown as minutes and seconds ("1:30"). With one second left during a mission it
// raises GameConstants::isLevelFail once, which the scene's manager turns into the mission failure. Lives on
// the countdown object named by LevelManager::Timer; the mission set-up, the cut-scenes and the mission's end
// halt it and set it. Scene reference: `text`; `gpm` is found on the first frame.
class Timer : public core::Behaviour {
public:
    float timeLeft = 300.0f;
    bool stop = false;
    // The failure has been raised; one countdown raises it at most once per scene visit.
    bool onetimCheck = false;
    core::Ref<GamePlayManager> gpm;
    float minutes = 0.0f;
    float seconds = 0.0f;
    core::Ref<ui::Text> text;

    static constexpr float kFailAtSecondsLeft = 1.0f;
    static constexpr float kDisplayInterval = 0.2f;
    // What the clock is set to when a mission fails or is completed; the next start sets its own time.
    static constexpr float kResting = 90.0f;

    // Seconds on the clock when mission `missionNumber` starts.
    static float LevelStartTime(int missionNumber);
    // "m:ss" as the countdown shows it, from the two displayed parts.
    static std::string Format(float minutes, float seconds);

    void Start() override;
    void Update() override;

    void startTimer(float from);

private:
    void countDown();
    void showTime();
    core::Routine displayTime();

    core::RoutineHandle display_;
    core::TextCache<std::pair<double, double>> shown_;
};

} // namespace tv
