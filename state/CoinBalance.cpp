/*
 * Reads and writes the coin balance directly in the preferences, with no copy kept in memory.
 */
#include "state/CoinBalance.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/text/TextFormat.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <cstdint>

namespace tv {

int CoinBalance::Get() {
    return prefs::PlayerPrefs::GetInt(GameConstants::currency, 0);
}

void CoinBalance::EnsureStored() {
    if (!prefs::PlayerPrefs::HasKey(GameConstants::currency)) {
        prefs::PlayerPrefs::SetInt(GameConstants::currency, 0);
    }
}

int CoinBalance::Add(int coins) {
    // Adding 100 to 2,147,483,600 gives 2,147,483,647. The limit below is that of int, not zero,
    // so spending 50 from 20 gives -30.
    const int balance = core::Mathf::AddClamped(Get(), coins);
    prefs::PlayerPrefs::SetInt(GameConstants::currency, balance);
    return balance;
}

std::string CoinBalance::Text(int coins) {
    return core::TextFormat::FormatNumber(static_cast<std::int64_t>(coins), "#,###0");
}

} // namespace tv
