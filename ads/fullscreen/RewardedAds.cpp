/*
 * Loads and shows two kinds of rewarded advert and routes their outcome to the request that asked.
 * Both follow the same path: a load callback stores the advert and attaches handlers, which post
 * state changes to the main thread. The video has a fallback chosen by a static flag pair, which
 * videoFailedToShow switches; the rewarded interstitial has no second unit. The video's success
 * runs on opening, the rewarded interstitial's when the reward arrives. ShowVideoForRequest and
 * ShowRewardedInterstitial dereference their advert unchecked, so readiness must be tested first.
 */
#include "ads/fullscreen/RewardedAds.h"

#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "analytics/Logging.h"
#include "platform/core/engine/Debug.h"
#include "platform/services/placements/PlacementAdsService.h"

#include <fmt/format.h>

#include <utility>

namespace tv {
namespace {

// Returned by reference so that videoFailedToShow can switch the flag through it as well as read
// it.
bool& UpperUnit() {
    return AdsManager::RewardVideo_High_Ecpm;
}

// Only logs the reward. The request's success action is run by videoOpened, so nothing is paid
// from here.
void LogReward(const services::Reward& reward) {
    Logging::Log(fmt::format("Rewarded ad granted a reward: {} {}", reward.Amount, reward.Type));
}

} // namespace

RewardedAds::RewardedAds(AdsManager& ads) : ads_(ads) {}

RewardedAds::~RewardedAds() {
    if (rewardBasedVideo) {
        rewardBasedVideo->Destroy();
    }
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->Destroy();
    }
}

bool RewardedAds::IsVideoReady() const {
    return rewardBasedVideo && rewardBasedVideo->CanShowAd();
}

// Unlike the video's check, this doesn't ask the SDK. The flag is needed beside the pointer
// because a closed advert stays held until the next one arrives, and the pointer alone would still
// count it as ready.
bool RewardedAds::IsRewardedInterstitialReady() const {
    return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void RewardedAds::LoadVideo() {
    // Loading now would end with videoLoaded destroying the video being watched, so the request is
    // kept for videoClosed or videoFailedToShow.
    if (videoOnScreen_) {
        videoLoadWaiting_ = true;
        return;
    }
    // Unlike the interstitial's load, this has no AdsRemoved test, so rewarded videos keep loading
    // once adverts are removed.
    if (!ads_.isAdmobInitialized || IsVideoReady() || AdHandler::rAdStatus == AdsLoadingStatus::Loading ||
        !AdsManager::Online()) {
        return;
    }
    if (UpperUnit()) {
        // Registered before the request, so that a video that later fails to show finds the load
        // on the event when videoFailedToShow raises it.
        AdsManager::RewardVideo_Vantor.Add(ads_, &AdHandler::LoadRewardedVideo);
        LogHelper::LogSender(Events::LoadRewardedVideo_High_Ecpm);
        AdHandler::rAdStatus = AdsLoadingStatus::Loading;
        services::RewardedAd::Load(ads_.ADMOB_ID.RewardedVideoID, services::AdRequest{},
                                   [self = core::Ref<AdsManager>(&ads_), this](auto ad, auto error) {
                                       if (self) {
                                           videoLoaded(std::move(ad), std::move(error));
                                       }
                                   });
    } else if (AdsManager::VantorRewarded) {
        services::PlacementAdsService::Current().Load(ads_.ADMOB_ID.VantorRewardedVideoID, nullptr);
    }
}

void RewardedAds::videoLoaded(std::shared_ptr<services::RewardedAd> ad,
                              std::optional<services::AdError> error) {
    // Both cases count as a failed load. The error is dereferenced only when set; a null advert
    // without one gets its own text.
    if (error || !ad) {
        Logging::Log(error ? "Rewarded ad failed to load an ad with error : " + error->ToString()
                           : "Unexpected error: Rewarded load event fired with null ad and null error.");
        // A failed load ends the loading state, so that a later load can run.
        AdHandler::rAdStatus = AdsLoadingStatus::NoInventory;
        return;
    }
    Logging::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
    if (rewardBasedVideo) {
        rewardBasedVideo->Destroy();
    }
    rewardBasedVideo = std::move(ad);
    registerVideoHandlers(*rewardBasedVideo);
}

void RewardedAds::LoadRewardedInterstitial() {
    // The loaded flag stays set until the close, so a load asked for while this advert is on
    // screen returns here. rewardedInterstitialClosed asks for the next one itself, which is why
    // no waiting flag is needed.
    if (!ads_.isAdmobInitialized || IsRewardedInterstitialReady() ||
        AdHandler::riAdStatus == AdsLoadingStatus::Loading || !AdsManager::Online()) {
        return;
    }
    LogHelper::LogSender(Events::LoadRewardedInterstitialAd_H_ECPM);
    AdHandler::riAdStatus = AdsLoadingStatus::Loading;
    services::RewardedInterstitialAd::Load(ads_.ADMOB_ID.RewardedIntID, services::AdRequest{},
                                           [self = core::Ref<AdsManager>(&ads_), this](auto ad, auto error) {
                                               if (self) {
                                                   rewardedInterstitialArrived(std::move(ad),
                                                                               std::move(error));
                                               }
                                           });
}

void RewardedAds::rewardedInterstitialArrived(std::shared_ptr<services::RewardedInterstitialAd> ad,
                                              std::optional<services::AdError> error) {
    if (error || !ad) {
        Logging::Log(error ? "Rewarded interstitial ad failed to load an ad with error : " + error->ToString()
                           : "Unexpected error: Rewarded interstitial load event fired with null ad and null "
                             "error.");
        AdHandler::riAdStatus = AdsLoadingStatus::NoInventory;
        return;
    }
    Logging::Log("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->Destroy();
    }
    rewardedInterstitialAd = std::move(ad);
    rewardedInterstitialHighECPMLoaded = true;
    registerRewardedInterstitialHandlers(*rewardedInterstitialAd);
}

void RewardedAds::ShowVideoForRequest() {
    core::Debug::Log("AdsManager_3");
    if (AppOpenAdManager::Instance) {
        core::Debug::Log("AdsManager_4");
        AdsManager::MarkAdShowing();
        core::Debug::Log("AdsManager_5");
    }
    LogHelper::LogSender(Events::RewardedVideo_WillDisplay_High_Ecpm);
    core::Debug::Log("AdsManager_6");
    // Set before Show, so that an end reported during the call isn't overwritten and a load in
    // between waits.
    videoOnScreen_ = true;
    rewardBasedVideo->Show([](const services::Reward& reward) {
        LogReward(reward);
        core::Debug::Log("AdsManager_7");
    });
}

void RewardedAds::showVideo() {
    AdsManager::MarkAdShowing();
    LogHelper::LogSender(Events::RewardedVideo_WillDisplay_High_Ecpm);
    videoOnScreen_ = true;
    rewardBasedVideo->Show(LogReward);
}

void RewardedAds::ShowRewardedInterstitial() {
    // The reward arrives on the SDK's thread and is paid on the main thread.
    rewardedInterstitialAd->Show([post = ads_.mainThreadPost(), this](const services::Reward&) {
        // The reward's amount and type are ignored; what is paid depends on the stored request.
        post([this] { ads_.userEarnedRewardCallback(); });
    });
}

void RewardedAds::ShowSecondNetwork() {
    if (AdsManager::VantorRewarded) {
        AdsManager::MarkAdShowing();
        services::PlacementAdsService::Current().Show(ads_.ADMOB_ID.VantorRewardedVideoID, &ads_);
    }
}

void RewardedAds::ShowVideoWithCallback(AdHandler::RewardUserDelegate reward) {
    // A callback-style request is answered through its own callback, not an earlier game request's.
    ads_.successAction = nullptr;
    ads_.failAction = nullptr;
    if (UpperUnit()) {
        AdsManager::NotifyReward = std::move(reward);
        LogHelper::LogSender(Events::ShowRewardedVideo_High_Ecpm);
        if (IsVideoReady()) {
            showVideo();
        }
    } else if (AdsManager::VantorRewarded) {
        AdsManager::MarkAdShowing();
        AdsManager::NotifyReward = std::move(reward);
        services::PlacementAdsService::Current().Show(ads_.ADMOB_ID.VantorRewardedVideoID, &ads_);
    }
}

void RewardedAds::ShowRewardedInterstitialWithCallback(AdHandler::RewardUserDelegate reward) {
    ads_.successAction = nullptr;
    ads_.failAction = nullptr;
    // Stored ahead of the branch because either advert may answer it: the rewarded interstitial
    // when ready, otherwise the second network's placement if selected.
    AdsManager::NotifyReward = std::move(reward);
    LogHelper::LogSender(Events::ShowRewardedInterstitialAd_H_ECPM);
    if (IsRewardedInterstitialReady()) {
        AdsManager::MarkAdShowing();
        ShowRewardedInterstitial();
    } else {
        ShowSecondNetwork();
    }
}

void RewardedAds::registerVideoHandlers(services::RewardedAd& ad) {
    // On the ad SDK's thread: the debug line at once, the state change on the main thread.
    const AdsManager::MainThreadPost post = ads_.mainThreadPost();
    ad.OnAdImpressionRecorded += [post, this] {
        Logging::Log("Rewarded ad recorded an impression.");
        post([this] { videoImpression(); });
    };
    ad.OnAdClicked += [] { Logging::Log("Rewarded ad was clicked."); };
    ad.OnAdFullScreenContentOpened += [post, this] {
        Logging::Log("Rewarded ad full screen content opened.");
        post([this] { videoOpened(); });
    };
    ad.OnAdFullScreenContentClosed += [post, this] {
        Logging::Log("Rewarded ad full screen content closed.");
        post([this] { videoClosed(); });
    };
    ad.OnAdFullScreenContentFailed += [post, this](const services::AdError& error) {
        Logging::Log("Rewarded ad failed to open full screen content with error : " + error.ToString());
        post([this] { videoFailedToShow(); });
    };
}

void RewardedAds::videoImpression() {
    // A report that arrives after the switch to the second network is ignored, so it can't take
    // the load off the fallback event or clear VantorRewarded.
    if (!UpperUnit()) {
        return;
    }
    AdsManager::RewardVideo_Vantor.Remove(ads_, &AdHandler::LoadRewardedVideo);
    AdHandler::rAdStatus = AdsLoadingStatus::Loaded;
    AdsManager::VantorRewarded = false;
    LogHelper::LogSender(Events::RewardedVideo_Loaded_High_Ecpm);
}

void RewardedAds::videoOpened() {
    if (!UpperUnit()) {
        return;
    }
    AdsManager::RewardVideo_Vantor.Remove(ads_, &AdHandler::LoadRewardedVideo);
    AdHandler::rAdStatus = AdsLoadingStatus::NotLoaded;
    // Success runs as the video opens, not on the reward callback or the close, so the stored
    // actions must be in place before the show.
    ads_.RunSuccess();
    LogHelper::LogSender(Events::RewardedVideo_Displayed_High_Ecpm);
}

// Clears both flags ahead of any reload; LoadVideo would otherwise see videoOnScreen_ and put the
// request off again, with no later close to serve it.
bool RewardedAds::videoLeftTheScreen() {
    videoOnScreen_ = false;
    return std::exchange(videoLoadWaiting_, false);
}

void RewardedAds::videoClosed() {
    const bool loadWaited = videoLeftTheScreen();
    if (!UpperUnit()) {
        if (loadWaited) {
            ads_.LoadRewardedVideo();
        }
        return;
    }
    AdsManager::RewardVideo_Vantor.Remove(ads_, &AdHandler::LoadRewardedVideo);
    AdHandler::rAdStatus = AdsLoadingStatus::NotLoaded;
    Logging::Log("QV >> Admob:rad:Closed_H_Ecpm");
    LogHelper::LogSender(Events::RewardedVideo_Closed_High_Ecpm);
    ads_.LoadRewardedVideo();
}

void RewardedAds::videoFailedToShow() {
    const bool loadWaited = videoLeftTheScreen();
    if (!UpperUnit()) {
        if (loadWaited) {
            ads_.LoadRewardedVideo();
        }
        return;
    }
    AdHandler::rAdStatus = AdsLoadingStatus::NoInventory;
    LogHelper::LogSender(Events::RewardedVideo_NoInventory_High_Ecpm);
    // Switched before Raise so that the load run by the event goes to the placement. From true and
    // false the pair becomes false and true, and LoadVideo then skips its first branch.
    UpperUnit() = false;
    AdsManager::VantorRewarded = true;
    // Its entries run the load, a waiting one with them.
    AdsManager::RewardVideo_Vantor.Raise();
    // Runs after the switch, so a failure action that asks for another video finds the second
    // network selected.
    ads_.RunFail();
}

void RewardedAds::registerRewardedInterstitialHandlers(services::RewardedInterstitialAd& ad) {
    const AdsManager::MainThreadPost post = ads_.mainThreadPost();
    ad.OnAdImpressionRecorded += [] { Logging::Log("Rewarded interstitial ad recorded an impression."); };
    ad.OnAdClicked += [] { Logging::Log("Rewarded interstitial ad was clicked."); };
    ad.OnAdFullScreenContentOpened += [post, this] {
        Logging::Log("Rewarded interstitial ad has presented.");
        post([this] { rewardedInterstitialOpened(); });
    };
    ad.OnAdFullScreenContentClosed += [post, this] {
        Logging::Log("Rewarded interstitial ad has dismissed presentation.");
        post([this] { rewardedInterstitialClosed(); });
    };
    ad.OnAdFullScreenContentFailed +=
        [post, this](const services::AdError&) { post([this] { rewardedInterstitialFailedToShow(); }); };
}

void RewardedAds::rewardedInterstitialOpened() {
    // The status is freed on opening but the loaded flag isn't, so readiness still blocks a load
    // until the close.
    AdHandler::riAdStatus = AdsLoadingStatus::NotLoaded;
    LogHelper::LogSender(Events::RewardedInterstitialAdDisplayed_H_ECPM);
}

void RewardedAds::rewardedInterstitialClosed() {
    // Must be cleared before the load below: while it is set and an advert is held,
    // IsRewardedInterstitialReady is true and LoadRewardedInterstitial returns without a request.
    rewardedInterstitialHighECPMLoaded = false;
    AdHandler::riAdStatus = AdsLoadingStatus::NotLoaded;
    LogHelper::LogSender(Events::RewardedInterstitialAdClosed_H_ECPM);
    ads_.LoadRewardedInterstitial();
}

void RewardedAds::rewardedInterstitialFailedToShow() {
    AdHandler::riAdStatus = AdsLoadingStatus::NotLoaded;
    Logging::Log("Admob:riad:FailedToShow:HCPM");
    // There is no second unit to switch to, so the failure goes straight to the stored failure
    // action.
    ads_.RunFail();
}

} // namespace tv
