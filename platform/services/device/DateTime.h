#pragma once

#include "platform/services/device/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>

namespace tv::services {

class TimeZone;

// A date and time, in ticks of 100 ns since midnight of 1 January of year 1: a local time of the device's
// clock, or a moment in UTC where a name says so.
class DateTime {
public:
    // 1 January 1970, where the system's clock counts from.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default; // the zero date, midnight of 1 January of year 1

    // Out-of-range parts give the zero date.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }

    // The 64-bit binary form of this local time in `zone`, as the game stores a moment in a preference
    // string: the moment in UTC as ticks, with the top bit set to mark a local time (so the value is
    // negative). Read back in the same zone it gives the same local time; in another zone, the same moment
    // as that zone's clock shows it.
    std::int64_t ToBinary(const TimeZone& zone) const;
    // A value without the local mark gives the zero date and false in `ok`.
    static DateTime FromBinary(std::int64_t binary, const TimeZone& zone, bool* ok = nullptr);
    // The form that keeps the local time's own ticks with the local mark: the same wall-clock time in any
    // zone. Earlier builds stored the reward calendar's reference this way; the daily-rewards package keeps
    // its last claim so. A value in another form gives the zero date and false in `ok`.
    std::int64_t ToLocalBinary() const;
    static DateTime FromLocalBinary(std::int64_t binary, bool* ok = nullptr);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight of the same day.
    DateTime Date() const;
    // "2026-06-01 09:30:00"
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

} // namespace tv::services
