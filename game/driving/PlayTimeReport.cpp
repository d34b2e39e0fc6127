/*
 * Turns the seconds played into minutes and logs at most one event, for the highest band passed.
 */
#include "game/driving/PlayTimeReport.h"

#include "analytics/LogHelper.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/text/TextFormat.h"

namespace tv {

namespace {

struct Band {
    float above;
    const char* suffix;
};

// Longest first: the first band the minutes exceed names the event.
constexpr Band kBands[] = {
    {5.0f, "_MinutesPlayed:GreaterThanFive"},  {4.0f, "_MinutesPlayed:GreaterThanFour"},
    {3.0f, "_MinutesPlayed:GreaterThanThree"}, {2.0f, "_MinutesPlayed:GreaterThanTwo"},
    {1.0f, "_MinutesPlayed:GreaterThanOne"},   {0.0f, "_MinutesPlayed:GreaterThanZero"},
};

} // namespace

// The comparison is strict: 150 s is 2.5 minutes and reports GreaterThanTwo, but exactly 120 s
// reports GreaterThanOne. Zero seconds writes the debug line and no event.
void PlayTimeReport::Log(float secondsPlayed) {
    const float minutes = secondsPlayed / 60.0f;
    core::Debug::Log(core::TextFormat::Format("min: {0}", {minutes}));
    for (const Band& band : kBands) {
        if (minutes > band.above) {
            LogHelper::LogSceneEvent(std::string(band.suffix) + "1");
            return;
        }
    }
}

} // namespace tv
