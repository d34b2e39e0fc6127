/*
 * Reads, changes and formats the coin count held in the preference store under one key.
 */
#include "state/CoinBalance.h"

#include "platform/core/TextFormat.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tv {

int CoinBalance::Get() {
    return prefs::PlayerPrefs::GetInt(GameConstants::currency, 0);
}

int CoinBalance::Add(int coins) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483647 plus 1 stays
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(Get()) + coins;
    const int balance = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    prefs::PlayerPrefs::SetInt(GameConstants::currency, balance);
    return balance;
}

std::string CoinBalance::Text(int coins) {
    return core::TextFormat::FormatNumber(static_cast<std::int64_t>(coins), "#,###0");
}

} // namespace tv
