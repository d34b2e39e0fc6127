#pragma once

#include <string>

namespace tv {

// The player's coins under the preference "currency". Every payer and every purchase goes through Add, so a
// balance near the largest int stays at the largest int instead of wrapping to a negative one. Add does not
// save the store: callers save where their coin change matters.
class CoinBalance {
public:
    // The stored balance (0 when none is stored).
    static int Get();
    // Stores a balance of 0 when none is stored yet, so the key is there from the first start on.
    static void EnsureStored();
    // Adds `coins` (negative to spend), held within the range of int, and returns the new balance.
    static int Add(int coins);
    // How every coin counter shows a balance: digits grouped by thousands ("12,345").
    static std::string Text(int coins);
};

} // namespace tv
