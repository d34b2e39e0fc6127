#pragma once

#include <array>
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
        std::vector<std::string> units;
        for (std::string ADMobID::*field : kFields) {
            if (field != &ADMobID::VantorId) {
                units.push_back(this->*field);
            }
        }
        return units;
    }

    // The same set with `prefix` before every identifier, as a test set is named after its live one.
    ADMobID Prefixed(const std::string& prefix) const {
        ADMobID ids = *this;
        for (std::string ADMobID::*field : kFields) {
            ids.*field = prefix + ids.*field;
        }
        return ids;
    }

private:
    static constexpr std::array<std::string ADMobID::*, 12> kFields{&ADMobID::VantorId,
                                                                    &ADMobID::VantorInterstitialID,
                                                                    &ADMobID::VantorRewardedVideoID,
                                                                    &ADMobID::IntersitialID,
                                                                    &ADMobID::smallBannerMediumID1,
                                                                    &ADMobID::smallBannerLowID1,
                                                                    &ADMobID::smallBannerMediumID2,
                                                                    &ADMobID::smallBannerLowID2,
                                                                    &ADMobID::MRECMediumID,
                                                                    &ADMobID::MRECLowID,
                                                                    &ADMobID::RewardedVideoID,
                                                                    &ADMobID::RewardedIntID};
};

} // namespace tv
