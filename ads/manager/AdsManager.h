#pragma once

#include "ads/manager/ADMobID.h"
#include "ads/manager/AdHandler.h"
#include "ads/manager/AdsSharedState.h"
#include "ads/manager/FallbackEvent.h"
#include "analytics/LogSwitch.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/time/Routine.h"
#include "platform/services/ads/AdPosition.h"
#include "platform/services/placements/PlacementInitListener.h"
#include "platform/services/placements/PlacementLoadListener.h"
#include "platform/services/placements/PlacementShowListener.h"

#include <atomic>
#include <functional>
#include <memory>

namespace tv {

namespace services {
class MainThreadExecutor;
}

class InterstitialAds;
class SmallBannerSlot;
class MediumBannerAds;
class RewardedAds;

// The one ad manager of the process, on an object kept across scene loads: it starts both ad networks and
// keeps every ad kind with its higher and lower unit. Each kind's flag pair says which unit it uses now
// (upper true and lower false at start); a failure of the upper unit moves the pair and raises the kind's
// fallback event, whose entries run the kind's load again, now on the lower unit.
//
// Threads: the first network raises advert events on its own thread. Handlers there only write diagnostics
// and queue their state change through mainThreadPost; every flag, state and advert object changes on the
// main thread. The second network answers on the main thread.
class AdsManager : public AdHandler,
                   public services::PlacementInitListener,
                   public services::PlacementLoadListener,
                   public services::PlacementShowListener {
public:
    static constexpr float kOfflineStartSeconds = 5.0f;
    static constexpr float kRemainingAdsDelay = 2.0f;

    AdsManager();
    ~AdsManager() override;

    // Scene data.
    services::AdPosition banner1 = services::AdPosition::Bottom;
    services::AdPosition banner2 = services::AdPosition::Top;
    ADMobID AndroidAdmob_ID;
    ADMobID TestAdmob_ID;
    bool doubleBanner = false;
    // The set in use, chosen when the manager is created.
    ADMobID ADMOB_ID;

    bool isAdmobInitialized = false;

    // Process-wide ad state, as a fresh process has it. ResetForTests puts it back. Each value has a name of
    // its own, declared at the end of the class.
    static inline AdsSharedState shared;

    // The fallback events of the kinds with a flag pair.
    static inline FallbackEvent Int_Vantor;
    static inline FallbackEvent First_Small_Banner_Low_Ecpm;
    static inline FallbackEvent Second_Small_banner_Low_Ecpm;
    static inline FallbackEvent MediumbannerLowEcpm;
    static inline FallbackEvent RewardVideo_Vantor;

    // The actions of the latest rewarded request. Each request replaces both; they are answered once (the
    // first of them to run clears both) and dropped when a scene loads, since the screen that gave them is
    // gone by then.
    std::function<void()> successAction;
    std::function<void()> failAction;

    // Debug lines of the ad and analytics code are off while set: the analytics layer's switch, under the
    // name the ad code knows it by.
    static inline std::atomic<bool>& Logs = LogSwitch::Logs;

    // The live ad manager, or null when there is none. When the cached one is gone, the scene is searched
    // for a live manager, which is then cached and kept across scene loads.
    static AdsManager* instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The game's rewarded request: the rewarded video when it is ready, else the rewarded interstitial, else
    // the second network's rewarded placement. Success is the reward; Fail runs when the chosen advert fails
    // to show. When nothing can be shown, neither runs and the caller is not told.
    void ShowRewardedVideo(std::function<void()> Success, std::function<void()> Fail);
    void ShowRewardedInterstitial(std::function<void()> Success, std::function<void()> Fail);
    void ShowRewardedInterstitial();
    void userEarnedRewardCallback();

    void InitializeRemainingAds();
    void InitializeSDK();
    void InitializeAds();
    void InitializeFirebase() {}
    void ShowBanner();
    void HideBothBanners();
    void HideBanner1();
    void HideBanner2();

    // The second network's listener.
    void OnInitializationComplete() override;
    void OnInitializationFailed(services::PlacementInitError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, services::PlacementLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, services::PlacementShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId,
                        services::PlacementShowCompletion completion) override;

    // The ad kinds, for the kinds themselves and for tests.
    InterstitialAds& interstitial() { return *interstitial_; }
    SmallBannerSlot& smallBanner(int slot) { return slot == 2 ? *smallBanner2_ : *smallBanner1_; }
    MediumBannerAds& mediumBanner() { return *mediumBanner_; }
    RewardedAds& rewarded() { return *rewarded_; }

    // What the SDK-thread handlers hand their state changes to: run on the main thread in the executor's
    // next run, unless this manager is gone by then. Each handler keeps its own copy, so a handler raised
    // after the manager was freed touches nothing of it.
    using MainThreadPost = std::function<void(std::function<void()>)>;
    MainThreadPost mainThreadPost() const;
    // Tells the app-open manager that a full-screen advert of ours is about to show.
    static void MarkAdShowing();
    // The player has switched adverts off (PrefsManager's switch).
    static bool AdsRemoved();
    // The device reaches the network through a carrier's data network or a local network.
    static bool Online();
    // The stored reward of the request in flight (the game's, else the callback-style one), once.
    void RunSuccess();
    void RunFail();

    // Puts every process-wide ad state back as a fresh process has it: the six load states, the flag pairs,
    // the fallback events, Logs, the cached ad manager and the app-open manager's instance.
    static void ResetForTests();

protected:
    // What the game's request shows once its actions are stored: the rewarded video, else the rewarded
    // interstitial or the second network, with its reports.
    virtual void showForRequest();

private:
    core::Routine InitializeWithTimeDelay();
    void InitAdmob();
    void initializeNetworks();
    void forgetRequests();

    static inline core::Ref<AdsManager> _instance;

    core::Ref<AdsManager> self_;
    services::MainThreadExecutor* executor_ = nullptr;
    // The offline start is waiting; a second start-up in the meantime does nothing.
    bool starting_ = false;
    std::unique_ptr<InterstitialAds> interstitial_;
    std::unique_ptr<SmallBannerSlot> smallBanner1_;
    std::unique_ptr<SmallBannerSlot> smallBanner2_;
    std::unique_ptr<MediumBannerAds> mediumBanner_;
    std::unique_ptr<RewardedAds> rewarded_;

public:
    // The ad service's operations, then the names of the process-wide values. Last in the class: a
    // preprocessor line among the members would change how the formatter lays them out.
#define TV_AD_OPERATION(result, name, ...) result name(__VA_ARGS__) override;
#include "ads/manager/AdHandlerOperations.def"
#undef TV_AD_OPERATION
#define TV_ADS_SHARED(type, name, ...) static inline type& name = shared.name;
#include "ads/manager/AdsSharedState.def"
#undef TV_ADS_SHARED
};

} // namespace tv
