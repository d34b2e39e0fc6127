#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/packages/dailyrewards/DailyReward.h"
#include "platform/services/device/DateTime.h"
#include "platform/ui/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace tv::packages {

// The daily-rewards package: a calendar of prizes, one claim per calendar day of the device's local clock,
// day 1, 2, ... in turn and round again after the last. The calendar (the moment and day of the last claim)
// lives in the preference store, so it survives restarts. The one live instance of a scene is `instance`; a
// second copy removes itself. Listeners hear when the calendar is ready (on the first frame) and when a day
// is claimed.
class DailyRewards : public core::Behaviour {
public:
    static constexpr const char* kLastClaimKey = "DailyRewardsLastClaim";
    static constexpr const char* kLastDayKey = "DailyRewardsLastDay";

    static inline core::Ref<DailyRewards> instance;

    // Day d's prize at index d-1.
    std::vector<DailyReward> rewards;

    ui::Event<> onInitialize;
    ui::Event<int> onClaimPrize;

    void Awake() override;
    void Start() override;

    // The day that a claim would pay now, or 0 when today's prize has been claimed (or there are none).
    int availableReward() const;
    // Claims today's prize: records it and tells the listeners the day. Nothing happens when there is none.
    void ClaimPrize();
    // Day d's prize; an empty prize for a day the calendar does not have.
    DailyReward GetReward(int day) const;
    // When the last prize was claimed; nothing before the first claim or when the record can't be read.
    static std::optional<services::DateTime> lastClaimTime();

private:
    int nextDay() const;
};

} // namespace tv::packages
