#include "platform/services/device/TimeZone.h"

#include <algorithm>
#include <ctime>

namespace tv::services {

TimeZone TimeZone::Fixed(TimeSpan offset) {
    return TimeZone([offset](DateTime) { return offset; });
}

TimeZone TimeZone::System() {
    return TimeZone([](DateTime utc) {
        const auto seconds =
            static_cast<std::time_t>((utc.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
        std::tm local{};
        if (localtime_r(&seconds, &local) == nullptr) {
            return TimeSpan();
        }
        return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
    });
}

DateTime TimeZone::ToUtc(DateTime local) const {
    // A zone changes its offset at most once in two days, so the offsets a day either side are the only
    // ones the local time can have been shown at.
    const DateTime atEarlierOffset = local - UtcOffset(local - TimeSpan::FromDays(1));
    const DateTime atLaterOffset = local - UtcOffset(local + TimeSpan::FromDays(1));
    const bool earlierFits = ToLocal(atEarlierOffset) == local;
    const bool laterFits = ToLocal(atLaterOffset) == local;
    if (earlierFits && laterFits) {
        return std::max(atEarlierOffset, atLaterOffset);
    }
    return laterFits ? atLaterOffset : atEarlierOffset;
}

} // namespace tv::services
