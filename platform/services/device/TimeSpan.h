/*
 * Keeps a signed 64-bit tick count, so sums, differences and comparisons are plain integer work.
 * The From factories that take larger units end in FromSeconds and the Total readers start from
 * TotalSeconds, so the tick scale is applied in those two places.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace tv::services {

// A length of time in ticks of 100 nanoseconds, the unit of the platform's date values.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromSeconds(double seconds) {
        // The cast drops a fraction of a tick toward zero: 1.5 s gives 15,000,000 ticks, while
        // half a tick gives 0. The product must fit in 64 bits.
        return TimeSpan(static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24.0); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
    }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr double TotalDays() const { return TotalHours() / 24.0; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace tv::services
