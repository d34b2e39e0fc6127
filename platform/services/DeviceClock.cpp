/*
 * Derives local time as a stored origin plus the engine's unscaled elapsed time, so the clock runs
 * without being updated. Setting or advancing it changes only the origin.
 */
#include "platform/services/DeviceClock.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <ctime>

namespace tv::services {

DateTime DeviceClock::DefaultStart() {
    return DateTime::FromParts(2026, 6, 1, 9, 0, 0);
}

// engine_ is declared before origin_ and so is initialised first, which elapsed() relies on here.
DeviceClock::DeviceClock(core::Engine& engine) : engine_(engine), origin_(DefaultStart() - elapsed()) {}

TimeSpan DeviceClock::elapsed() const {
    return TimeSpan::FromSeconds(engine_.frameTime().unscaledTime);
}

DateTime DeviceClock::Now() const {
    return origin_ + elapsed();
}

void DeviceClock::SetNow(DateTime now) {
    // Set to 12:00:00 at 90 elapsed seconds, the origin becomes 11:58:30, and ten seconds later
    // Now gives 12:00:10.
    origin_ = now - elapsed();
}

void DeviceClock::Advance(TimeSpan span) {
    origin_ = origin_ + span;
}

DateTime DeviceClock::LocalNow() {
    core::Engine* engine = core::Engine::currentOrNull();
    return engine != nullptr ? engine->system<DeviceClock>().Now() : DefaultStart();
}

DateTime DeviceClock::SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A tm counts years from 1900 and months from 0. Its seconds can reach 60 in a leap second,
    // which FromParts would turn into the zero date, so they are held at 59.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, std::min(local.tm_sec, 59));
}

} // namespace tv::services
