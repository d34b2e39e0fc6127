#pragma once

namespace tv {

// The quit report of the driving scene: how long the game ran, as one event of whole-minute bands
// ("GamePlay_MinutesPlayed:GreaterThanTwo1"), plus the minutes on the debug log.
class PlayTimeReport {
public:
    PlayTimeReport() = delete;

    static void Log(float secondsPlayed);
};

} // namespace tv
