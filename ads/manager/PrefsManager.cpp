/*
 * Keeps the advert switch as a stored integer; a missing value reads as 0, so adverts start on.
 */
#include "ads/manager/PrefsManager.h"

#include "platform/prefs/PlayerPrefs.h"

namespace tv {

bool PrefsManager::GetAdsStatus() {
    return prefs::PlayerPrefs::GetInt(RemoveAds, 0) == 0;
}

void PrefsManager::SetAdsStatus(int value) {
    prefs::PlayerPrefs::SetInt(RemoveAds, value);
}

} // namespace tv
