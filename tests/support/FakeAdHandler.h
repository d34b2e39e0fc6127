#pragma once

#include "ads/manager/AdsManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv::test {

// Stands in for the ad manager in tests: add it to an object and screens find it as the live AdHandler, as
// AdsManager::instance() and through Q7MAdHandler. It shows nothing; it keeps a journal of the operations
// called on it, in order, and answers the readiness tests with the values a test sets.
//
// Journal entries are the operation names ("Show_SmallBanner1", "showWaitInterstitial", "IsRewardedAdReady");
// the medium rectangle with a position reads "ShowMediumBanner(BottomLeft)".
class FakeAdHandler : public AdsManager {
public:
    struct Readiness {
        bool interstitial = false;
        bool smallFirstBanner = false;
        bool secondBanner = false;
        bool mediumBanner = false;
        bool rewardedAd = false;
        bool rewardedInterstitial = false;
    };
    Readiness ready;

    const std::vector<std::string>& calls() const { return calls_; }
    // The journal without the readiness tests: what the caller asked the ad service to do.
    std::vector<std::string> actions() const;
    int count(std::string_view operation) const;
    void clearCalls() { calls_.clear(); }

    // Pays out the reward of the last rewarded advert shown, as an advert that opens would; false when no
    // rewarded advert was shown.
    bool GrantReward();

    // A stand-in starts no ad network.
    void Awake() override {}
    void Start() override {}
    void OnDestroy() override {}

    // Every operation of the ad service, each journaled.
#define TV_AD_OPERATION(result, name, ...) result name(__VA_ARGS__) override;
#include "ads/manager/AdHandlerOperations.def"
#undef TV_AD_OPERATION

    using AdsManager::ShowRewardedVideo;

protected:
    // The game's request shows the rewarded video when it is ready, else the rewarded interstitial, through
    // the callback-style operations, so the journal shows it and GrantReward pays it.
    void showForRequest() override;

private:
    // Pays the stored reward of the request, if the manager is still there.
    RewardUserDelegate storedSuccess();
    bool query(std::string_view operation, bool answer);
    void record(std::string_view operation);

    std::vector<std::string> calls_;
    RewardUserDelegate pendingReward_;
};

} // namespace tv::test
