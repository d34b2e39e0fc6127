#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/services/device/DateTime.h"
#include "platform/services/device/TimeSpan.h"

#include <array>
#include <optional>

namespace tv {

// The game's own nine-day reward calendar: when its scene starts a whole day after the stored reference time
// and the current reward has not been claimed, it opens a panel of nine day tiles; the claim pays the day's
// coins and moves on to the next day, round again after day 9. The reference moves only when the game quits
// after a claim, in a run whose start found the day passed.
class DateMaster : public core::Behaviour {
public:
    static constexpr int kDays = 9;
    static constexpr std::array<int, kDays> kDayCoins = {25, 35, 50, 65, 75, 85, 100, 110, 150};

    // Set when a day has passed or the reference was moved.
    static inline bool dayHasPassed = false;

    core::Ref<core::GameObject> rewardPanel;
    // Day d's tile and its highlight frame at index d-1.
    std::array<core::Ref<core::GameObject>, kDays> dailyRewards;
    std::array<core::Ref<core::GameObject>, kDays> rewardsBorders;
    int activeRewardDay = 1;

    void Start() override;
    void OnApplicationQuit() override;

    void Q01();
    void showDailyReward();
    void claimDailyReward();
    void giveReward();

    // Set to 1 beside "savedTime" when it holds the moment in UTC; a reference without it was stored by an
    // earlier build as the local time's own ticks, and is read as that local time.
    static constexpr const char* kSavedTimeInUtcKey = "savedTimeInUtc";

    // The stored reference time as the device's clock shows it now, or nothing when "savedTime" holds no
    // readable date.
    static std::optional<services::DateTime> savedTime();

private:
    // The stored reference as a moment in UTC.
    static std::optional<services::DateTime> savedMoment();

    services::DateTime currentDate;
    // Real time passed since the reference: a change of zone or of daylight-saving time moves no day.
    services::TimeSpan difference;
};

} // namespace tv
