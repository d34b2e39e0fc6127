#pragma once

#include "platform/services/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>

namespace tv::services {

// A date and time of the device's local clock, in ticks of 100 ns since midnight of 1 January of year 1.
// Its 64-bit binary form (ToBinary/FromBinary) is how the game stores a moment in a preference string: the
// ticks in the low 62 bits and the kind of clock (local) in the top two.
class DateTime {
public:
    constexpr DateTime() = default; // the zero date, midnight of 1 January of year 1

    // Out-of-range parts give the zero date.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }

    std::int64_t ToBinary() const;
    // A value that is not a local date's binary form gives the zero date and false in `ok`.
    static DateTime FromBinary(std::int64_t binary, bool* ok = nullptr);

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
