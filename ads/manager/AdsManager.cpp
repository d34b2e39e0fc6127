/*
 * Starts both ad networks and passes show, hide and load requests to the objects that own the ad
 * kinds. Awake picks the identifier set and the main-thread executor, Start initialises the
 * networks, and the first network's ready callback begins the loads, so that order has to hold. A
 * rewarded request stores its two actions, tries the kinds in turn, and is answered later through
 * RunSuccess or RunFail. The second network's answers move the static flags that decide which
 * network a kind uses next, and a scene load drops whatever request is still stored.
 */
#include "ads/manager/AdsManager.h"

#include "ads/banners/MediumBannerAds.h"
#include "ads/banners/SmallBannerSlot.h"
#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/fullscreen/InterstitialAds.h"
#include "ads/fullscreen/RewardedAds.h"
#include "ads/manager/PrefsManager.h"
#include "analytics/LogHelper.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Screen.h"
#include "platform/services/ads/MobileAds.h"
#include "platform/services/device/Reachability.h"
#include "platform/services/placements/PlacementAdsService.h"
#include "platform/services/sdk/MainThreadExecutor.h"

#include <fmt/format.h>

#include <utility>

namespace tv {

using prefs::PlayerPrefs;

// The kinds receive a reference to a manager that is still being built: executor_ is null and
// ADMOB_ID is unfilled until Awake, so their constructors must not rely on either.
AdsManager::AdsManager()
    : self_(this), interstitial_(std::make_unique<InterstitialAds>(*this)),
      smallBanner1_(std::make_unique<SmallBannerSlot>(*this, SmallBannerSlot::First())),
      smallBanner2_(std::make_unique<SmallBannerSlot>(*this, SmallBannerSlot::Second())),
      mediumBanner_(std::make_unique<MediumBannerAds>(*this)),
      rewarded_(std::make_unique<RewardedAds>(*this)) {}

// Defined here because the header only forward-declares the ad kinds, and unique_ptr needs their
// complete types to delete them.
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::instance() {
    // Without a running engine there is no scene to search, so the cached reference, possibly
    // empty, is returned as it is.
    if (!_instance && core::Engine::currentOrNull() != nullptr) {
        _instance = core::Ref<AdsManager>(core::FindObjectOfType<AdsManager>());
        if (_instance) {
            core::DontDestroyOnLoad(&_instance->gameObject());
        }
    }
    return _instance.get();
}

void AdsManager::Awake() {
    if (!_instance) {
        _instance = self_;
        core::DontDestroyOnLoad(&gameObject());
        // The screen that asked for a reward is gone once another scene is up.
        engine().scenes().AddLoadedListener([self = self_](const core::Scene&) {
            // The scene listener can outlive this manager, so it checks its reference before
            // touching any member.
            if (self) {
                self->forgetRequests();
            }
        });
    } else if (_instance.get() != this) {
        core::Destroy(&gameObject());
    }
    executor_ = &engine().system<services::MainThreadExecutor>();
    render::Screen::setSleepTimeout(render::SleepTimeout::NeverSleep);
    Logs = DisableDebugLogs;
    // This copies a whole set, covering both networks, so later edits to the scene's two sets have
    // no effect. It must happen before Start, which passes ADMOB_ID.VantorId to the second
    // network.
    ADMOB_ID = EnableTestModeAds ? TestAdmob_ID : AndroidAdmob_ID;
    PlayerPrefs::SetInt("showMediumBanner", 0);
    PlayerPrefs::SetInt("showBanner1", 0);
    // With a single banner the stored showBanner2 value is left as it was.
    if (doubleBanner) {
        PlayerPrefs::SetInt("showBanner2", 0);
    }
}

void AdsManager::Start() {
    if (Online()) {
        initializeNetworks();
    } else {
        StartCoroutine(InitializeWithTimeDelay());
    }
    core::Time::setTimeScale(1.0f);
}

void AdsManager::OnDestroy() {
    // The second network keeps no listener that is gone.
    if (core::Engine::currentOrNull() != nullptr) {
        // The manager is a separate listener base for each role, so each cast picks the base
        // pointer to withdraw; a new listener role needs its own line here.
        auto& placements = engine().system<services::PlacementAdsService>();
        placements.Forget(static_cast<services::PlacementInitListener*>(this));
        placements.Forget(static_cast<services::PlacementLoadListener*>(this));
        placements.Forget(static_cast<services::PlacementShowListener*>(this));
    }
}

// Delayed start for a device that was offline in Start. It waits once and then initialises without
// checking the network again. If the first network is already up, or another wait is running, it
// ends without initialising anything.
core::Routine AdsManager::InitializeWithTimeDelay() {
    if (isAdmobInitialized || starting_) {
        co_await core::WaitForSeconds{0.0f};
        co_return;
    }
    // The networks are not initialised during the wait; only a second start-up is held off.
    starting_ = true;
    // Real time keeps the five seconds running even if the game's time scale is zero.
    co_await core::WaitForSecondsRealtime{kOfflineStartSeconds};
    starting_ = false;
    initializeNetworks();
}

void AdsManager::initializeNetworks() {
    InitAdmob();
    InitializeAds();
}

void AdsManager::InitializeSDK() {
    initializeNetworks();
}

void AdsManager::InitializeAds() {
    services::PlacementAdsService::Current().Initialize(ADMOB_ID.VantorId, EnableTestModeAds, this);
}

// The ready callback may arrive after the manager is gone, hence the check on self. Rewarded kinds
// and the app-open advert are requested at once; the banners and the interstitial follow
// kRemainingAdsDelay (two seconds) later. Setting isAdmobInitialized also makes any later delayed
// start end early.
void AdsManager::InitAdmob() {
    LogHelper::LogSender(Events::Initializing);
    services::MobileAds::Initialize([self = self_] {
        if (!self) {
            return;
        }
        self->isAdmobInitialized = true;
        self->LoadRewardedVideo();
        self->LoadRewardedInterstitial();
        if (AppOpenAdManager::Instance) {
            AppOpenAdManager::Instance->LoadAppOpenAd();
        }
        self->Invoke("InitializeRemainingAds", kRemainingAdsDelay,
                     [raw = self.get()] { raw->InitializeRemainingAds(); });
    });
}

void AdsManager::InitializeRemainingAds() {
    Load_SmallBanner1();
    if (doubleBanner) {
        Load_SmallBanner2();
    }
    LoadMediumBanner();
    LoadInterstitialAd();
}

// The returned function captures executor_ by value, so it must be obtained after Awake: one taken
// earlier holds null and silently drops every change given to it.
AdsManager::MainThreadPost AdsManager::mainThreadPost() const {
    return [executor = executor_, self = self_](std::function<void()> change) {
        if (executor != nullptr) {
            executor->ExecuteInUpdate([self, change = std::move(change)] {
                // Checked when the change runs, not when it is queued, because the manager can be
                // destroyed in between.
                if (self) {
                    change();
                }
            });
        }
    };
}

void AdsManager::MarkAdShowing() {
    if (AppOpenAdManager::Instance) {
        AppOpenAdManager::Instance->AdShowing = true;
    }
}

// The stored switch has the opposite sense: a true GetAdsStatus means adverts are still on.
bool AdsManager::AdsRemoved() {
    return !PrefsManager::GetAdsStatus();
}

bool AdsManager::Online() {
    return services::Reachability::internetReachability() != services::NetworkReachability::NotReachable;
}

// Drops the callback-style reward along with the request's two actions, without running any of
// them.
void AdsManager::forgetRequests() {
    successAction = nullptr;
    failAction = nullptr;
    NotifyReward = nullptr;
}

// The game's action takes precedence: if successAction is set, it runs and NotifyReward stays
// stored; only when it is empty is NotifyReward taken and run. With neither set, nothing happens.
void AdsManager::RunSuccess() {
    // The slots are emptied before the action is called, so an action that starts a new rewarded
    // request does not have its new actions wiped afterwards.
    auto success = std::exchange(successAction, nullptr);
    failAction = nullptr;
    if (!success) {
        success = std::exchange(NotifyReward, nullptr);
    }
    if (success) {
        success();
    }
}

// Mirrors RunSuccess for a failed show, with the same empty-then-call order, but leaves
// NotifyReward alone because a callback-style request has no failure action.
void AdsManager::RunFail() {
    auto fail = std::exchange(failAction, nullptr);
    successAction = nullptr;
    if (fail) {
        fail();
    }
}

// ------------------------------------------------------------------------------------------------------
// The kinds' operations

bool AdsManager::IsInterstitialAdReady() {
    return interstitial_->IsReady();
}
void AdsManager::ShowInterstitialAd() {
    interstitial_->Show();
}
void AdsManager::showWaitInterstitial() {
    interstitial_->ShowWait();
}
void AdsManager::LoadInterstitialAd() {
    interstitial_->Load();
}
bool AdsManager::IsSmallFirstBannerReady() {
    return isSmallBannerLoadedFirst;
}
void AdsManager::Load_SmallBanner1() {
    smallBanner1_->Load();
}
void AdsManager::Show_SmallBanner1() {
    smallBanner1_->Show();
}
void AdsManager::Hide_SmallBanner1Event() {
    smallBanner1_->Hide();
}
bool AdsManager::IsSecondBannerReady() {
    return isSmallBannerLoadedSecond;
}
void AdsManager::Load_SmallBanner2() {
    smallBanner2_->Load();
}
void AdsManager::Show_SmallBanner2() {
    smallBanner2_->Show();
}
void AdsManager::Hide_SmallBanner2Event() {
    smallBanner2_->Hide();
}
bool AdsManager::IsMediumBannerReady() {
    return isMediumBannerLoaded;
}
void AdsManager::LoadMediumBanner() {
    mediumBanner_->Load();
}
void AdsManager::ShowMediumBanner(services::AdPosition pos) {
    mediumBanner_->Show(pos);
}
void AdsManager::ShowMediumBanner() {
    mediumBanner_->Show(services::AdPosition::BottomLeft);
}
void AdsManager::HideMediumBannerEvent() {
    mediumBanner_->Hide();
}
bool AdsManager::IsRewardedAdReady() {
    return rewarded_->IsVideoReady();
}
void AdsManager::LoadRewardedVideo() {
    rewarded_->LoadVideo();
}
void AdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
    rewarded_->ShowVideoWithCallback(std::move(_delegate));
}
void AdsManager::LoadRewardedInterstitial() {
    rewarded_->LoadRewardedInterstitial();
}
void AdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
    rewarded_->ShowRewardedInterstitialWithCallback(std::move(_delegate));
}
bool AdsManager::IsRewardedInterstitialAdReady() {
    return rewarded_->IsRewardedInterstitialReady();
}

// An earlier request that is still unanswered loses its actions here, and neither of them is run.
void AdsManager::ShowRewardedVideo(std::function<void()> Success, std::function<void()> Fail) {
    successAction = std::move(Success);
    failAction = std::move(Fail);
    showForRequest();
}

void AdsManager::showForRequest() {
    LogHelper::LogSender(Events::ShowRewardedVideo_High_Ecpm);
    core::Debug::Log("AdsManager_1");
    if (rewarded_->video()) {
        core::Debug::Log("AdsManager_2");
    }
    // Readiness alone decides the path; the check on video() above only adds a log line.
    if (IsRewardedAdReady()) {
        rewarded_->ShowVideoForRequest();
        return;
    }
    core::Debug::Log("AdsManager_8");
    // The actions go by value, so the callee stores copies back into the same members and the
    // request keeps both of them.
    ShowRewardedInterstitial(successAction, failAction);
    core::Debug::Log("AdsManager_9");
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> Success, std::function<void()> Fail) {
    successAction = std::move(Success);
    failAction = std::move(Fail);
    LogHelper::LogSender(Events::ShowRewardedInterstitialAd_H_ECPM);
    if (IsRewardedInterstitialAdReady()) {
        // The app-open manager is told before the advert is shown, so its flag is already set when
        // the show begins.
        MarkAdShowing();
        rewarded_->ShowRewardedInterstitial();
    } else {
        rewarded_->ShowSecondNetwork();
    }
}

// Unlike the overload with actions, this one leaves the stored actions untouched and does not turn
// to the second network: if no advert is ready, only the event is logged.
void AdsManager::ShowRewardedInterstitial() {
    LogHelper::LogSender(Events::ShowRewardedInterstitialAd_H_ECPM);
    if (IsRewardedInterstitialAdReady()) {
        MarkAdShowing();
        rewarded_->ShowRewardedInterstitial();
    }
}

void AdsManager::userEarnedRewardCallback() {
    RunSuccess();
}

void AdsManager::ShowBanner() {
    Show_SmallBanner1();
    if (doubleBanner) {
        Show_SmallBanner2();
    }
}

void AdsManager::HideBothBanners() {
    Hide_SmallBanner1Event();
    if (doubleBanner) {
        Hide_SmallBanner2Event();
    }
}

void AdsManager::HideBanner1() {
    Hide_SmallBanner1Event();
}

// Hides the second banner whatever doubleBanner says, unlike HideBothBanners.
void AdsManager::HideBanner2() {
    Hide_SmallBanner2Event();
}

// ------------------------------------------------------------------------------------------------------
// The second network's listener (answers on the main thread)

void AdsManager::OnInitializationComplete() {
    LogHelper::LogGAEvent("vantor_advertisement_initialized_done");
}

void AdsManager::OnInitializationFailed(services::PlacementInitError error, const std::string& message) {
    core::Debug::Log(fmt::format("vantor_advertisement_initialization_failed: {} - {}",
                                 services::ToString(error), message));
}

// A loaded placement claims its kind for the second network: for the interstitial,
// Interstitial_HighEcpm goes false and VantorAds true. An identifier that matches neither
// placement changes no state.
void AdsManager::OnAdLoaded(const std::string& placementId) {
    core::Debug::Log("Enter1");
    if (placementId == ADMOB_ID.VantorInterstitialID) {
        iAdStatus = AdsLoadingStatus::Loaded;
        Interstitial_HighEcpm = false;
        VantorAds = true;
    } else if (placementId == ADMOB_ID.VantorRewardedVideoID) {
        rAdStatus = AdsLoadingStatus::Loaded;
        RewardVideo_High_Ecpm = false;
        VantorRewarded = true;
    }
}

// The failed placement stays selected, so the next show goes to it and its show failure hands the kind back
// to the first network; the state reads as no inventory rather than loaded.
void AdsManager::OnAdFailedToLoad(const std::string& placementId, services::PlacementLoadError error,
                                  const std::string& message) {
    core::Debug::Log(
        fmt::format("Error loading Ad Unit: {} - {} - {}", placementId, services::ToString(error), message));
    if (placementId == ADMOB_ID.VantorInterstitialID) {
        iAdStatus = AdsLoadingStatus::NoInventory;
        Interstitial_HighEcpm = false;
        VantorAds = true;
    } else if (placementId == ADMOB_ID.VantorRewardedVideoID) {
        rAdStatus = AdsLoadingStatus::NoInventory;
        RewardVideo_High_Ecpm = false;
        VantorRewarded = true;
        core::Debug::Log("Ad_Failed");
    }
}

// Reverses the flags set on load, so the kind returns to the first network's upper unit. Only the
// rewarded placement runs the fail action, since the interstitial has no request stored here.
void AdsManager::OnShowFailure(const std::string& placementId, services::PlacementShowError error,
                               const std::string& message) {
    core::Debug::Log(
        fmt::format("Error showing Ad Unit {}: {} - {}", placementId, services::ToString(error), message));
    if (placementId == ADMOB_ID.VantorInterstitialID) {
        iAdStatus = AdsLoadingStatus::Loaded;
        Interstitial_HighEcpm = true;
        VantorAds = false;
    } else if (placementId == ADMOB_ID.VantorRewardedVideoID) {
        rAdStatus = AdsLoadingStatus::Loaded;
        RewardVideo_High_Ecpm = true;
        VantorRewarded = false;
        RunFail();
    }
}

void AdsManager::OnShowStart(const std::string& /*placementId*/) {}

void AdsManager::OnShowClick(const std::string& /*placementId*/) {}

// The interstitial is handed back to the first network however the showing ended, while the
// rewarded branch needs Completed. A rewarded showing that ended otherwise pays nothing and leaves
// the flags and stored actions as they are.
void AdsManager::OnShowComplete(const std::string& placementId,
                                services::PlacementShowCompletion completion) {
    if (placementId == ADMOB_ID.VantorInterstitialID) {
        iAdStatus = AdsLoadingStatus::NotLoaded;
        Interstitial_HighEcpm = true;
        VantorAds = false;
        core::Debug::Log("Ad_completed");
    } else if (placementId == ADMOB_ID.VantorRewardedVideoID &&
               completion == services::PlacementShowCompletion::Completed) {
        core::Debug::Log("Vantor Ads Rewarded Ad Completed");
        RewardVideo_High_Ecpm = true;
        VantorRewarded = false;
        // The game's request is paid here as well as a callback-style one.
        RunSuccess();
        core::Debug::Log("Ad_completed");
        // The flags point at the first network again by now; when this load succeeds, OnAdLoaded
        // moves them back to the second.
        services::PlacementAdsService::Current().Load(ADMOB_ID.VantorRewardedVideoID, this);
    }
}

void AdsManager::ResetForTests() {
    for (auto* status : {&rAdStatus, &riAdStatus, &iAdStatus, &smallBannerStatus, &small2ndBannerStatus,
                         &mediumBannerStatus}) {
        status->store(AdsLoadingStatus::NotLoaded);
    }
    // Assigned in place, because the class's static names are references into this object and must
    // stay bound to it.
    shared = AdsSharedState{};
    // Each event owns a mutex and cannot be assigned a fresh value, so its list is emptied
    // instead. A new fallback event must be added to this list.
    for (FallbackEvent* event : {&Int_Vantor, &First_Small_Banner_Low_Ecpm, &Second_Small_banner_Low_Ecpm,
                                 &MediumbannerLowEcpm, &RewardVideo_Vantor}) {
        event->Clear();
    }
    Logs = false;
    _instance.reset();
    AppOpenAdManager::Instance.reset();
}

} // namespace tv
