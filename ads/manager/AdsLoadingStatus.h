#pragma once

namespace tv {

// The load state of one ad kind. Only Loading has an effect: while a kind is loading, its load operation
// returns without asking again.
enum class AdsLoadingStatus : int { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

} // namespace tv
