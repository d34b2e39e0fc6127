#pragma once

#include <string>

namespace tv::packages {

// One day's prize of the daily-rewards package: an amount of some unit ("Coins").
struct DailyReward {
    std::string unit;
    int reward = 0;
};

} // namespace tv::packages
