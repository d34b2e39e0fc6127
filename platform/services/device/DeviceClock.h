#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/device/DateTime.h"
#include "platform/services/device/TimeSpan.h"
#include "platform/services/device/TimeZone.h"

namespace tv::core {
class Engine;
}

namespace tv::services {

// The device's clock and its time zone, both settable. The clock runs with the engine's real (unscaled) time
// from a starting moment: a fixed date for tests, which the program replaces with the system's time. Tests
// move it with SetNow and Advance, so an expiry hours away is reached without waiting, and give it a zone of
// their own (UTC until then). Main thread only. Get it with engine.system<DeviceClock>().
class DeviceClock final : public core::EngineSystem {
public:
    // 1 June 2026, 09:00 in UTC: where a fresh engine's clock starts.
    static DateTime DefaultStart();

    explicit DeviceClock(core::Engine& engine);

    // The local time now, as the zone shows it.
    DateTime Now() const;
    DateTime UtcNow() const;
    // Sets the clock to a local time of the zone.
    void SetNow(DateTime now);
    void SetUtcNow(DateTime utc);
    void Advance(TimeSpan span);
    // The moment stays; the local time follows the new zone, as a phone's does when it travels.
    void SetZone(TimeZone zone) { zone_ = std::move(zone); }
    const TimeZone& zone() const { return zone_; }

    // The running engine's local time now, UTC now and zone; the default start in UTC when no engine runs.
    static DateTime LocalNow();
    static DateTime UniversalNow();
    static const TimeZone& LocalZone();
    // The system's own time, for the program.
    static DateTime SystemUtcNow();

private:
    TimeSpan elapsed() const;

    core::Engine& engine_;
    TimeZone zone_;
    DateTime originUtc_;
};

} // namespace tv::services
