#pragma once

#include <string>

namespace tv {

// One set of advert identifiers, filled in the scene: the second network's game and placements, and the
// first network's ad units (the higher-paying unit of each kind first).
class ADMobID {
public:
    std::string VantorId;
    std::string VantorInterstitialID;
    std::string VantorRewardedVideoID;
    std::string IntersitialID;
    std::string smallBannerMediumID1;
    std::string smallBannerLowID1;
    std::string smallBannerMediumID2;
    std::string smallBannerLowID2;
    std::string MRECMediumID;
    std::string MRECLowID;
    std::string RewardedVideoID;
    std::string RewardedIntID;
};

} // namespace tv
