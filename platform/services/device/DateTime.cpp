/*
 * Represents a date and time as a count of ticks since the start of year 1 and derives calendar
 * fields from it on demand. Two 64-bit encodings share a layout of top-bit mark plus ticks: one
 * converts through UTC with a time zone, the other keeps the local ticks unchanged. Decoding must
 * use the counterpart of the method that encoded the value.
 */
#include "platform/services/device/DateTime.h"

#include "platform/services/device/TimeZone.h"

#include <fmt/format.h>

#include <chrono>

namespace tv::services {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// The top bit marks a local time; the ticks take the low 62 bits.
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
// The 62 bits reach about 4.6e18, beyond kMaxTicks, so decoders still have to check the upper
// limit.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// The last tick of 31 December 9999, the end of the platform's date range.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Days from 1 January of year 1 to the civil date's 1970 epoch.
const days kEpochOffset = sys_days{std::chrono::year{1970} / 1 / 1} - sys_days{std::chrono::year{1} / 1 / 1};

// Whole days since year 1 are shifted back to the 1970 epoch that sys_days counts from; 0 ticks
// gives 1 January of year 1.
year_month_day Civil(std::int64_t ticks) {
    return year_month_day{sys_days{days{ticks / kTicksPerDay} - kEpochOffset}};
}

std::int64_t SecondOfDay(std::int64_t ticks) {
    return (ticks % kTicksPerDay) / TimeSpan::kTicksPerSecond;
}

} // namespace

// Parts that don't form a real date and time, such as 30 February or second 60, give a default
// DateTime instead of an error.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return DateTime();
    }
    // Counts from 0, so 2 January of year 1 is day 1.
    const std::int64_t dayNumber = (sys_days{date} + kEpochOffset).time_since_epoch().count();
    return DateTime(dayNumber * kTicksPerDay +
                    (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) *
                        TimeSpan::kTicksPerSecond);
}

// Stores the UTC instant, so reading it back in another zone gives that zone's local time.
std::int64_t DateTime::ToBinary(const TimeZone& zone) const {
    return static_cast<std::int64_t>(kLocalMark |
                                     (static_cast<std::uint64_t>(zone.ToUtc(*this).ticks_) & kTicksMask));
}

DateTime DateTime::FromBinary(std::int64_t binary, const TimeZone& zone, bool* ok) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Only the mark is read: the bit below it belongs to neither the mark nor the ticks.
    const bool valid = (bits & kLocalMark) != 0 && ticks <= kMaxTicks;
    // The flag is optional, but without it a caller can't tell a rejected value from a genuine
    // default DateTime.
    if (ok != nullptr) {
        *ok = valid;
    }
    return valid ? zone.ToLocal(DateTime(ticks)) : DateTime();
}

std::int64_t DateTime::ToLocalBinary() const {
    return static_cast<std::int64_t>(kLocalMark | (static_cast<std::uint64_t>(ticks_) & kTicksMask));
}

// Stricter than FromBinary: the bit below the mark must be clear too. No zone is applied, so the
// clock reading comes back exactly as stored.
DateTime DateTime::FromLocalBinary(std::int64_t binary, bool* ok) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    const bool valid = (bits & ~kTicksMask) == kLocalMark && ticks <= kMaxTicks;
    if (ok != nullptr) {
        *ok = valid;
    }
    return valid ? DateTime(ticks) : DateTime();
}

int DateTime::Year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay(ticks_) / 3600);
}
int DateTime::Minute() const {
    // Second 3661 of the day is 61 whole minutes, so hour 1, minute 1.
    return static_cast<int>(SecondOfDay(ticks_) / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(SecondOfDay(ticks_) % 60);
}

DateTime DateTime::Date() const {
    // Dropping the remainder of the day leaves midnight of the same date.
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

} // namespace tv::services
