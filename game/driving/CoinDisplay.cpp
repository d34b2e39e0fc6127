/*
 * Reads the balance and labels it with text obtained through shown_, keyed by the count.
 */
#include "game/driving/CoinDisplay.h"

#include "state/CoinBalance.h"

namespace tv {

void CoinDisplay::Show(const core::Ref<ui::Text>& text) {
    const int coins = CoinBalance::Get();
    ui::SetText(text, shown_.Get(coins, [coins] { return CoinBalance::Text(coins); }));
}

} // namespace tv
