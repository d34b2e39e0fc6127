#pragma once

#include "ads/manager/AdHandler.h"
#include "platform/services/ads/AdError.h"
#include "platform/services/ads/RewardedAd.h"
#include "platform/services/ads/RewardedInterstitialAd.h"

#include <memory>
#include <optional>

namespace tv {

class AdsManager;

// The ad manager's rewarded adverts: the first network's rewarded video (flag pair RewardVideo_High_Ecpm /
// VantorRewarded with the second network's rewarded placement behind it, fallback event RewardVideo_Vantor)
// and its rewarded interstitial (one unit, no fallback). The reward and the failure run the stored actions
// of the request in flight (AdsManager::RunSuccess, RunFail), always on the main thread.
class RewardedAds {
public:
    explicit RewardedAds(AdsManager& ads);
    // The adverts go with the manager: the SDK reports nothing more of them.
    ~RewardedAds();
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    bool IsVideoReady() const;
    bool IsRewardedInterstitialReady() const;
    void LoadVideo();
    void LoadRewardedInterstitial();

    // The game request's show of the ready rewarded video.
    void ShowVideoForRequest();
    // Shows the loaded rewarded interstitial; its reward runs the stored success.
    void ShowRewardedInterstitial();
    // The game request's last resort: the second network's rewarded placement, while it is selected.
    void ShowSecondNetwork();
    void ShowVideoWithCallback(AdHandler::RewardUserDelegate reward);
    void ShowRewardedInterstitialWithCallback(AdHandler::RewardUserDelegate reward);

    const std::shared_ptr<services::RewardedAd>& video() const { return rewardBasedVideo; }
    const std::shared_ptr<services::RewardedInterstitialAd>& rewardedInterstitial() const {
        return rewardedInterstitialAd;
    }
    bool rewardedInterstitialLoaded() const { return rewardedInterstitialHighECPMLoaded; }

private:
    void showVideo();
    void videoLoaded(std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error);
    void rewardedInterstitialArrived(std::shared_ptr<services::RewardedInterstitialAd> ad,
                                     std::optional<services::AdError> error);
    void registerVideoHandlers(services::RewardedAd& ad);
    void registerRewardedInterstitialHandlers(services::RewardedInterstitialAd& ad);
    void videoImpression();
    void videoOpened();
    void videoClosed();
    void videoFailedToShow();
    // The video on screen is gone; whether a load waited for that.
    bool videoLeftTheScreen();
    void rewardedInterstitialOpened();
    void rewardedInterstitialClosed();
    void rewardedInterstitialFailedToShow();

    AdsManager& ads_;
    std::shared_ptr<services::RewardedAd> rewardBasedVideo;
    std::shared_ptr<services::RewardedInterstitialAd> rewardedInterstitialAd;
    bool rewardedInterstitialHighECPMLoaded = false;
    // From the video's show until it closes or fails to show. A load meanwhile waits for that end: loading
    // would replace the video on screen, and a replaced video reports nothing more, its reward and close
    // included.
    bool videoOnScreen_ = false;
    bool videoLoadWaiting_ = false;
};

} // namespace tv
