#pragma once

#include <string>
#include <vector>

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

    // Every ad unit and placement of the set, leaving out the game's id.
    std::vector<std::string> AdUnits() const {
        return {VantorInterstitialID, VantorRewardedVideoID, IntersitialID,
                smallBannerMediumID1, smallBannerLowID1,     smallBannerMediumID2,
                smallBannerLowID2,    MRECMediumID,          MRECLowID,
                RewardedVideoID,      RewardedIntID};
    }
};

} // namespace tv
