#pragma once

#include "platform/services/device/DateTime.h"
#include "platform/services/device/TimeSpan.h"

#include <functional>
#include <utility>

namespace tv::services {

// A time zone: how far its local clock is ahead of UTC at each moment, daylight-saving time included.
// The zone of a fresh engine's device is UTC; the program gives it the system's zone, and tests a zone of
// their own.
class TimeZone {
public:
    // Local time minus UTC at the UTC moment given.
    using OffsetRule = std::function<TimeSpan(DateTime utc)>;

    TimeZone() = default; // UTC
    explicit TimeZone(OffsetRule rule) : rule_(std::move(rule)) {}
    // A zone that keeps one offset the whole year.
    static TimeZone Fixed(TimeSpan offset);
    // The system's own zone, as its time zone settings give it.
    static TimeZone System();

    TimeSpan UtcOffset(DateTime utc) const { return rule_ ? rule_(utc) : TimeSpan(); }
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
    // The moment a local time stands for. A local time the clocks showed twice (when they were put back) is
    // the later moment; one they skipped (when they were put forward) counts at the offset before the change.
    DateTime ToUtc(DateTime local) const;

private:
    OffsetRule rule_;
};

} // namespace tv::services
