#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"

namespace tv::core {
class Engine;
}

namespace tv::services {

// The device's local clock, settable. It runs with the engine's real (unscaled) time from a starting moment:
// a fixed date for tests, which the program replaces with the system's local time. Tests move it with
// SetNow and Advance, so an expiry hours away is reached without waiting. Main thread only. Get it with
// engine.system<DeviceClock>().
class DeviceClock final : public core::EngineSystem {
public:
    // 1 June 2026, 09:00 local time: where a fresh engine's clock starts.
    static DateTime DefaultStart();

    explicit DeviceClock(core::Engine& engine);

    DateTime Now() const;
    void SetNow(DateTime now);
    void Advance(TimeSpan span);

    // The running engine's local time now; the default start when no engine runs.
    static DateTime LocalNow();
    // The system's own local time, for the program.
    static DateTime SystemLocalNow();

private:
    TimeSpan elapsed() const;

    core::Engine& engine_;
    DateTime origin_;
};

} // namespace tv::services
