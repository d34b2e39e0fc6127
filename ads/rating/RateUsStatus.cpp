/*
 * Stores the rating as one integer; a missing value reads as 0, and any other number counts as
 * rated.
 */
#include "ads/rating/RateUsStatus.h"

#include "platform/prefs/PlayerPrefs.h"

namespace tv {

bool RateUsStatus::IsRated() {
    return prefs::PlayerPrefs::GetInt(key, 0) != 0;
}

void RateUsStatus::MarkRated() {
    prefs::PlayerPrefs::SetInt(key, rated);
}

} // namespace tv
