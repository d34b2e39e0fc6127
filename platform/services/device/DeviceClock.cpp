/*
 * Stores a single UTC origin, the moment at which the engine's unscaled time was zero, and gets
 * UtcNow by adding the time elapsed since. Setting or advancing the clock moves just that origin,
 * and the zone comes in only when a local time is read or set.
 */
#include "platform/services/device/DeviceClock.h"

#include "platform/core/engine/Engine.h"

#include <chrono>

namespace tv::services {

DateTime DeviceClock::DefaultStart() {
    return DateTime::FromParts(2026, 6, 1, 9, 0, 0);
}

// The initialiser calls elapsed(), which reads engine_, so engine_ must stay declared before
// originUtc_. A clock built 5 s into the run gets an origin of 08:59:55 and still reads 09:00:00.
DeviceClock::DeviceClock(core::Engine& engine) : engine_(engine), originUtc_(DefaultStart() - elapsed()) {}

TimeSpan DeviceClock::elapsed() const {
    return TimeSpan::FromSeconds(engine_.frameTime().unscaledTime);
}

DateTime DeviceClock::Now() const {
    return zone_.ToLocal(UtcNow());
}

DateTime DeviceClock::UtcNow() const {
    return originUtc_ + elapsed();
}

void DeviceClock::SetNow(DateTime now) {
    SetUtcNow(zone_.ToUtc(now));
}

void DeviceClock::SetUtcNow(DateTime utc) {
    originUtc_ = utc - elapsed();
}

void DeviceClock::Advance(TimeSpan span) {
    originUtc_ = originUtc_ + span;
}

DateTime DeviceClock::LocalNow() {
    return LocalZone().ToLocal(UniversalNow());
}

DateTime DeviceClock::UniversalNow() {
    core::Engine* engine = core::Engine::currentOrNull();
    return engine != nullptr ? engine->system<DeviceClock>().UtcNow() : DefaultStart();
}

const TimeZone& DeviceClock::LocalZone() {
    // Static because a reference to it is returned.
    static const TimeZone kUtc;
    core::Engine* engine = core::Engine::currentOrNull();
    return engine != nullptr ? engine->system<DeviceClock>().zone() : kUtc;
}

DateTime DeviceClock::SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + ticks.count());
}

} // namespace tv::services
