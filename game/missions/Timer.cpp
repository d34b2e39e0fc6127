/*
 * Runs the mission clock on two paths that share timeLeft, minutes, seconds and stop. Update takes
 * the frame time off in countDown, which also derives the display parts and raises the failure
 * flag, while the displayTime routine refreshes the text at its own interval. Both paths end once
 * stop is set, and startTimer is what clears it and sets the routine going again.
 */
#include "game/missions/Timer.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/MissionManager.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/text/TextFormat.h"
#include "platform/core/time/Time.h"
#include "state/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace tv {

float Timer::LevelStartTime(int missionNumber) {
    if (missionNumber >= 1 && missionNumber <= 6) {
        return 90.0f;
    }
    if (missionNumber == 7) {
        return 180.0f;
    }
    return 250.0f;
}

std::string Timer::Format(float minutesPart, float secondsPart) {
    return core::TextFormat::Format("{0:0}:{1:00}", {minutesPart, secondsPart});
}

// The starting time comes from GameConstants::activeLevel, so that has to be set before this runs.
void Timer::Start() {
    gpm = core::FindObjectOfType<GamePlayManager>();
    startTimer(LevelStartTime(GameConstants::activeLevel));
}

void Timer::Update() {
    countDown();
}

// stop is cleared before countDown, which would otherwise return at once and leave the old time on
// display. onetimCheck is left as it is, so a restart alone does not let the failure be raised
// again.
void Timer::startTimer(float from) {
    timeLeft = from;
    stop = false;
    countDown();
    // One display routine at a time: a restart replaces the one still running.
    if (display_) {
        StopCoroutine(display_);
    }
    display_ = StartCoroutine(displayTime());
}

void Timer::countDown() {
    if (stop) {
        return;
    }
    timeLeft -= core::Time::deltaTime();
    // With 89.98 s left, minutes is 1 and seconds is 29.98, which shows as "1:30".
    minutes = std::floor(timeLeft / 60.0f);
    // Capped at 59 so that 59.6 s of a minute never rounds up to ":60".
    seconds = std::min(std::fmod(timeLeft, 60.0f), 59.0f);
    // The floor turns negative as soon as timeLeft drops below zero: -0.01 gives -1, so the clock
    // is pinned at 0:00 and halted.
    if (minutes < 0.0f) {
        minutes = 0.0f;
        seconds = 0.0f;
        stop = true;
    }
    showTime();
    const bool inMission = gpm && gpm->Mm && gpm->Mm->isInMission;
    // Outside a mission the flag is not raised, but the test is repeated on every tick until the
    // clock halts.
    if (timeLeft <= kFailAtSecondsLeft && !onetimCheck && inMission) {
        GameConstants::isLevelFail = true;
        onetimCheck = true;
    }
}

void Timer::showTime() {
    if (text) {
        // The clock shows both parts rounded to whole numbers.
        const std::pair shown{std::round(static_cast<double>(minutes)),
                              std::round(static_cast<double>(seconds))};
        // The cache is keyed on the rounded parts, the same whole numbers the format prints.
        text->text = shown_.Get(shown, [this] { return Format(minutes, seconds); });
    }
}

core::Routine Timer::displayTime() {
    while (!stop) {
        showTime();
        co_await core::WaitForSeconds{kDisplayInterval};
    }
}

} // namespace tv
