/*
 * Works out which day's prize is due from two stored values, the time of the last claim and the
 * day it paid, and records new claims in the same place. Days count from 1, and 0 means nothing is
 * due. Whether a day has passed is judged by the device's local calendar date.
 */
#include "platform/packages/dailyrewards/DailyRewards.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/device/DateTime.h"
#include "platform/services/device/DeviceClock.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace tv::packages {

using prefs::PlayerPrefs;

std::optional<services::DateTime> DailyRewards::lastClaimTime() {
    if (!PlayerPrefs::HasKey(DailyRewards::kLastClaimKey)) {
        return std::nullopt;
    }
    const std::string text = PlayerPrefs::GetString(DailyRewards::kLastClaimKey, "");
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be a number: "12x" parses as 12 but stops early, so it counts as
    // unreadable, as do empty and overflowing text.
    bool ok = error == std::errc() && end == text.data() + text.size();
    const services::DateTime when =
        ok ? services::DateTime::FromLocalBinary(binary, &ok) : services::DateTime();
    if (!ok) {
        // A calendar that can't be read starts again rather than never paying.
        core::Debug::LogWarning("Daily rewards: the last claim \"" + text +
                                "\" can't be read; starting afresh");
        return std::nullopt;
    }
    return when;
}

void DailyRewards::Awake() {
    // The first to wake keeps the instance; a later one removes its whole game object.
    if (instance && instance.get() != this) {
        core::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void DailyRewards::Start() {
    onInitialize.Invoke();
}

int DailyRewards::availableReward() const {
    if (rewards.empty()) {
        return 0;
    }
    const auto claimed = lastClaimTime();
    // Compares dates, not hours, so a claim at 23:50 allows another at 00:10. If the clock is set
    // back before the last claim, nothing is due until the date passes it.
    if (claimed && services::DeviceClock::LocalNow().Date() <= claimed->Date()) {
        return 0;
    }
    return nextDay();
}

int DailyRewards::nextDay() const {
    const int last = PlayerPrefs::GetInt(kLastDayKey, 0);
    const int count = static_cast<int>(rewards.size());
    // With 7 rewards, 3 leads to 4 and 7 wraps to 1. No stored day, or one beyond a shortened
    // list, also gives 1. Missed days do not restart the run.
    return last >= 1 && last < count ? last + 1 : 1;
}

void DailyRewards::ClaimPrize() {
    const int day = availableReward();
    if (day == 0) {
        return;
    }
    PlayerPrefs::SetString(kLastClaimKey, std::to_string(services::DeviceClock::LocalNow().ToLocalBinary()));
    PlayerPrefs::SetInt(kLastDayKey, day);
    // Saved before the event, so a listener that asks for the available reward finds this claim
    // already recorded.
    PlayerPrefs::Save();
    onClaimPrize.Invoke(day);
}

DailyReward DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) {
        return {};
    }
    return rewards[static_cast<std::size_t>(day - 1)];
}

} // namespace tv::packages
