#pragma once

#include "ads/AdHandler.h"

namespace tv {

// The ad manager's process-wide values (the flag pairs, the banner load flags and the callback-style
// reward), each with the value a fresh process has: the one list that start-up and the tests' reset share.
struct AdsSharedState {
    bool isSmallBannerLoadedFirst = false;
    bool isSmallBannerLoadedSecond = false;
    bool isMediumBannerLoaded = false;
    bool Interstitial_HighEcpm = true;
    bool VantorAds = false;
    bool FirstBanner_Medium_Ecpm = true;
    bool FirstBanner_Low_Ecpm = false;
    bool SecondBanner_Medium_Ecpm = true;
    bool SecondBanner_Low_Ecpm = false;
    bool MediumBanner_Medium_Ecpm = true;
    bool MediumBanner_Low_Ecpm = false;
    bool RewardVideo_High_Ecpm = true;
    bool VantorRewarded = false;
    AdHandler::RewardUserDelegate NotifyReward;
};

} // namespace tv
