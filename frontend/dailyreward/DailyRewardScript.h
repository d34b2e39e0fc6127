#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Text.h"

namespace tv {

// Pays the daily-rewards package's prizes into the coin balance: it listens to the package's claim event
// while it is enabled.
class DailyRewardScript : public core::Behaviour {
public:
    core::Ref<ui::Text> cash;

    void OnEnable() override;
    void OnDisable() override;

    void OnClaimPrizeDailyRewards(int day);

private:
    int listener = 0;
};

} // namespace tv
