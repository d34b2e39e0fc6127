/*
 * Offers one reward when at least a day lies between the stored reference and the start of the
 * run. Start leads through Q01 to showDailyReward, which loads the current day that
 * claimDailyReward then pays and moves on. The preferences carry the state between runs: the
 * reference time, the next day and a "given" flag. That flag blocks both the panel and another
 * claim until OnApplicationQuit stores a new reference and clears it.
 */
#include "frontend/dailyreward/DateMaster.h"

#include "platform/core/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/device/DeviceClock.h"
#include "platform/services/device/TimeZone.h"
#include "platform/ui/Image.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

using prefs::PlayerPrefs;
using services::DateTime;
using services::DeviceClock;
using services::TimeSpan;

namespace {

void writeSavedTime(DateTime local) {
    // The number and its flag are written together, because savedMoment chooses how to read the
    // number by the flag.
    PlayerPrefs::SetString(GameConstants::savedTime,
                           std::to_string(local.ToBinary(DeviceClock::LocalZone())));
    PlayerPrefs::SetInt(DateMaster::kSavedTimeInUtcKey, 1);
}

bool isDay(int day) {
    return day >= 1 && day <= DateMaster::kDays;
}

} // namespace

std::optional<DateTime> DateMaster::savedMoment() {
    const std::string text = PlayerPrefs::GetString(GameConstants::savedTime, "");
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The parse must use up the whole text: "123x" stops before the end and counts as no date.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The documented form read in UTC is the moment itself; the earlier form is a local time of the zone.
    bool ok = false;
    const DateTime moment = PlayerPrefs::GetInt(kSavedTimeInUtcKey, 0) == 1
                                ? DateTime::FromBinary(binary, services::TimeZone(), &ok)
                                : DeviceClock::LocalZone().ToUtc(DateTime::FromLocalBinary(binary, &ok));
    return ok ? std::optional<DateTime>(moment) : std::nullopt;
}

std::optional<DateTime> DateMaster::savedTime() {
    const std::optional<DateTime> moment = savedMoment();
    return moment ? std::optional<DateTime>(DeviceClock::LocalZone().ToLocal(*moment)) : std::nullopt;
}

void DateMaster::Start() {
    Q01();
}

void DateMaster::Q01() {
    currentDate = DeviceClock::LocalNow();
    // On a first run the reference becomes the present, so the difference is about zero and the
    // first reward comes a day later at the earliest.
    if (!PlayerPrefs::HasKey(GameConstants::savedTime)) {
        writeSavedTime(currentDate);
    }
    std::optional<DateTime> reference = savedMoment();
    if (!reference) {
        // An unreadable reference would fail every start; counting from now gives the player the reward a
        // day later instead of never.
        core::Debug::LogError("DateMaster: \"savedTime\" holds no date (\"" +
                              PlayerPrefs::GetString(GameConstants::savedTime, "") +
                              "\"); counting from now");
        writeSavedTime(currentDate);
        reference = DeviceClock::UniversalNow();
    }
    difference = DeviceClock::UniversalNow() - *reference;
    // Only the threshold counts: three days away still bring one reward, and a clock set back
    // behind the reference gives a negative difference and none.
    if (difference >= TimeSpan::FromDays(1)) {
        core::Debug::Log("One Day Has Passed From old Date ");
        dayHasPassed = true;
        if (PlayerPrefs::GetInt(GameConstants::isDailyRewardGiven, 0) != 1) {
            showDailyReward();
        }
    }
}

void DateMaster::showDailyReward() {
    if (rewardPanel) {
        rewardPanel->SetActive(true);
    }
    activeRewardDay = PlayerPrefs::GetInt(GameConstants::lastDailyReward, 1);
    // A stored day outside the calendar highlights no tile and tints none past the last.
    if (isDay(activeRewardDay)) {
        if (auto& border = rewardsBorders[static_cast<std::size_t>(activeRewardDay - 1)]) {
            border->SetActive(true);
        }
    }
    // For day 4 the frame at index 3 is lit and the tiles at indexes 0 to 2 turn grey. A stored 12
    // lights no frame and greys all nine tiles.
    for (int day = 1; day < activeRewardDay && day <= kDays; ++day) {
        if (auto& tile = dailyRewards[static_cast<std::size_t>(day - 1)]) {
            if (auto* image = tile->GetComponent<ui::Image>()) {
                image->color = core::Color{0.5f, 0.5f, 0.5f, 1.0f};
            }
        }
    }
}

void DateMaster::claimDailyReward() {
    // One claim per period: a second press before the panel is gone must not pay again.
    if (PlayerPrefs::GetInt(GameConstants::isDailyRewardGiven, 0) == 1) {
        return;
    }
    if (rewardPanel) {
        rewardPanel->SetActive(false);
    }
    // Must come before the day moves on, since giveReward pays for activeRewardDay as it stands.
    // After day 3 the next is 4; after day 9 it is 1 again.
    giveReward();
    activeRewardDay = activeRewardDay >= kDays ? 1 : activeRewardDay + 1;
    PlayerPrefs::SetInt(GameConstants::lastDailyReward, activeRewardDay);
    PlayerPrefs::SetInt(GameConstants::isDailyRewardGiven, 1);
    PlayerPrefs::Save();
}

void DateMaster::giveReward() {
    if (!isDay(activeRewardDay)) {
        core::Debug::Log("ReardSystem Default");
        return;
    }
    // Days count from 1 and the table from 0: day 3 reads index 2 and pays 50 coins.
    CoinBalance::Add(kDayCoins[static_cast<std::size_t>(activeRewardDay - 1)]);
    PlayerPrefs::Save();
}

void DateMaster::OnApplicationQuit() {
    // The difference is the one measured at the start, not at quitting. An unclaimed reward leaves
    // the reference alone, so the next start offers it again.
    if (difference < TimeSpan::FromDays(1) ||
        PlayerPrefs::GetInt(GameConstants::isDailyRewardGiven, 0) != 1) {
        return;
    }
    const DateTime now = DeviceClock::LocalNow();
    writeSavedTime(now);
    PlayerPrefs::SetInt(GameConstants::isDailyRewardGiven, 0);
    PlayerPrefs::Save();
    dayHasPassed = true;
    core::Debug::Log("Saving this date to prefs: " + now.ToString());
}

} // namespace tv
