/*
 * Runs one interstitial from load to reload, on either of two networks picked by the static flags
 * Interstitial_HighEcpm and VantorAds. Load requests an advert, loaded stores it and attaches its
 * handlers, and those post the state changes to the main thread. A close on the first network asks
 * for the next advert; a failure to show switches the flags to the second network and raises
 * Int_Vantor. The shared iAdStatus stops a second request while one is running, and onScreen_
 * holds back loads while the first network's advert is up.
 */
#include "ads/fullscreen/InterstitialAds.h"

#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "platform/core/objects/GameObject.h"
#include "platform/services/placements/PlacementAdsService.h"

#include <fmt/format.h>

#include <utility>

namespace tv {
namespace {

// The interstitial's diagnostics go out as analytics events by name (and to the debug log unless Logs).
void Report(const std::string& text) {
    LogHelper::LogGAEvent(text);
}

} // namespace

InterstitialAds::InterstitialAds(AdsManager& ads) : ads_(ads) {}

InterstitialAds::~InterstitialAds() {
    if (Interstitial_High_Ecpm) {
        Interstitial_High_Ecpm->Destroy();
    }
}

bool InterstitialAds::IsReady() const {
    return Interstitial_High_Ecpm && Interstitial_High_Ecpm->CanShowAd();
}

// Only raises the overlay; the advert itself comes from Show, which runs when the overlay is
// hidden. For the second network the VantorAds flag alone counts as ready, as the placement isn't
// asked.
void InterstitialAds::ShowWait() {
    if (AdsManager::AdsRemoved() || !ads_.isAdmobInitialized) {
        return;
    }
    bool ready = false;
    if (AdsManager::Interstitial_HighEcpm) {
        if (!Interstitial_High_Ecpm) {
            return;
        }
        ready = Interstitial_High_Ecpm->CanShowAd();
    } else {
        ready = AdsManager::VantorAds;
    }
    if (ready && ads_.Loading) {
        ads_.Loading->SetActive(true);
    }
}

void InterstitialAds::Show() {
    if (AdsManager::AdsRemoved() || !ads_.isAdmobInitialized || showing_) {
        return;
    }
    // Must be set before hideOverlay: deactivating the overlay leads back into Show, and that
    // inner call has to return at the guard above. The outer call then shows the advert once.
    showing_ = true;
    auto hideOverlay = [this] {
        if (ads_.Loading) {
            ads_.Loading->SetActive(false);
        }
    };
    if (AdsManager::Interstitial_HighEcpm) {
        if (IsReady()) {
            hideOverlay();
            AdsManager::MarkAdShowing();
            LogHelper::LogSender(Events::Interstitial_WillDisplay_High_Ecpm);
            // Goes up before Show so that an end reported during the call clears it instead of
            // being overwritten. The second network's branch leaves it alone, so Load isn't held
            // back there.
            onScreen_ = true;
            Interstitial_High_Ecpm->Show();
        }
    } else if (AdsManager::VantorAds) {
        hideOverlay();
        AdsManager::MarkAdShowing();
        Report("vantor_interstitial_loaded");
        services::PlacementAdsService::Current().Show(ads_.ADMOB_ID.VantorInterstitialID, &ads_);
    }
    showing_ = false;
}

void InterstitialAds::Load() {
    if (onScreen_) {
        // A flag, not a count: three loads asked for while the advert is up become one load when
        // it ends.
        loadWaiting_ = true;
        return;
    }
    if (!ads_.isAdmobInitialized || IsReady() || AdHandler::iAdStatus == AdsLoadingStatus::Loading ||
        AdsManager::AdsRemoved() || !AdsManager::Online()) {
        return;
    }
    if (AdsManager::Interstitial_HighEcpm) {
        AdsManager::Int_Vantor.Add(ads_, &AdHandler::LoadInterstitialAd);
        LogHelper::LogSender(Events::LoadInterstitial_High_Ecpm);
        // Set before the request goes out; otherwise a callback that failed at once would have its
        // NoInventory overwritten with Loading, and later loads would be turned away.
        AdHandler::iAdStatus = AdsLoadingStatus::Loading;
        // The callback can outlive the manager, so self is tested before this is touched.
        services::InterstitialAd::Load(ads_.ADMOB_ID.IntersitialID, services::AdRequest{},
                                       [self = core::Ref<AdsManager>(&ads_), this](auto ad, auto error) {
                                           if (self) {
                                               loaded(std::move(ad), std::move(error));
                                           }
                                       });
    } else if (AdsManager::VantorAds) {
        Report("Load_Vantor_Int");
        services::PlacementAdsService::Current().Load(ads_.ADMOB_ID.VantorInterstitialID, &ads_);
    }
}

void InterstitialAds::loaded(std::shared_ptr<services::InterstitialAd> ad,
                             std::optional<services::AdError> error) {
    if (error) {
        Report("Interstitial ad failed to load an ad with error : " + error->ToString());
        // A failed load ends the loading state, so that a later request can load again.
        AdHandler::iAdStatus = AdsLoadingStatus::NoInventory;
        return;
    }
    if (!ad) {
        Report("Unexpected error: Interstitial load event fired with null ad and null error.");
        AdHandler::iAdStatus = AdsLoadingStatus::NoInventory;
        return;
    }
    Report("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    if (Interstitial_High_Ecpm) {
        Interstitial_High_Ecpm->Destroy();
    }
    Interstitial_High_Ecpm = std::move(ad);
    // The move left ad empty, so the stored advert is passed. Handlers belong to one advert object
    // and are attached anew after each load.
    registerHandlers(*Interstitial_High_Ecpm);
}

void InterstitialAds::registerHandlers(services::InterstitialAd& ad) {
    // These run on the ad SDK's thread: report at once, change state on the main thread (where `this` is
    // only reached while the manager lives).
    ad.OnAdPaid += [](const services::AdValue& value) {
        Report(fmt::format("Interstitial ad paid {} {}.", value.Value, value.CurrencyCode));
    };
    const AdsManager::MainThreadPost post = ads_.mainThreadPost();
    ad.OnAdImpressionRecorded += [post, this] {
        Report("Interstitial ad recorded an impression.");
        post([this] { impressionRecorded(); });
    };
    ad.OnAdClicked += [] { Report("Interstitial ad was clicked."); };
    ad.OnAdFullScreenContentOpened += [post, this] {
        Report("Interstitial ad full screen content opened.");
        post([this] { opened(); });
    };
    ad.OnAdFullScreenContentClosed += [post, this] {
        Report("Interstitial ad full screen content closed.");
        post([this] { closed(); });
    };
    ad.OnAdFullScreenContentFailed += [post, this](const services::AdError& error) {
        Report("Interstitial ad failed to open full screen content with error : " + error.ToString());
        post([this] { failedToShow(); });
    };
}

void InterstitialAds::impressionRecorded() {
    if (!AdsManager::Interstitial_HighEcpm) {
        return;
    }
    AdHandler::iAdStatus = AdsLoadingStatus::Loaded;
    LogHelper::LogSender(Events::Interstitial_Loaded_High_Ecpm);
    // An advert that reached the player needs no fallback, so the load is taken off the event.
    AdsManager::Int_Vantor.Remove(ads_, &AdHandler::LoadInterstitialAd);
    AdsManager::Interstitial_HighEcpm = true;
    AdsManager::VantorAds = false;
}

void InterstitialAds::opened() {
    AdHandler::iAdStatus = AdsLoadingStatus::NotLoaded;
    if (AdsManager::Interstitial_HighEcpm) {
        LogHelper::LogSender(Events::Interstitial_Displayed_High_Ecpm);
        AdsManager::Int_Vantor.Remove(ads_, &AdHandler::LoadInterstitialAd);
    }
}

// Reads and clears the waiting load in one step, so it is served once. It must run before any new
// load: with onScreen_ still set, Load would only queue itself again.
bool InterstitialAds::leftTheScreen() {
    onScreen_ = false;
    return std::exchange(loadWaiting_, false);
}

void InterstitialAds::closed() {
    const bool loadWaited = leftTheScreen();
    LogHelper::LogSender(Events::Interstitial_Closed_High_Ecpm);
    AdHandler::iAdStatus = AdsLoadingStatus::NotLoaded;
    if (!AdsManager::Interstitial_HighEcpm) {
        if (loadWaited) {
            ads_.LoadInterstitialAd();
        }
        return;
    }
    // The closed advert is destroyed and forgotten, so nothing asks it anything again.
    if (Interstitial_High_Ecpm) {
        Interstitial_High_Ecpm->Destroy();
        Interstitial_High_Ecpm.reset();
    }
    AdsManager::Int_Vantor.Remove(ads_, &AdHandler::LoadInterstitialAd);
    AdsManager::Interstitial_HighEcpm = true;
    AdsManager::VantorAds = false;
    // Comes last because Load reads what was just reset: the status, the held advert and the
    // flags.
    ads_.LoadInterstitialAd();
}

void InterstitialAds::failedToShow() {
    const bool loadWaited = leftTheScreen();
    if (!AdsManager::Interstitial_HighEcpm) {
        if (loadWaited) {
            ads_.LoadInterstitialAd();
        }
        return;
    }
    AdHandler::iAdStatus = AdsLoadingStatus::NoInventory;
    LogHelper::LogSender(Events::Interstitial_NoInventory_High_Ecpm);
    // The flags change before Raise, because the load it runs picks its network from them: with
    // false and true, a Load that passes its guards takes the placement branch instead of asking
    // the failed unit again.
    AdsManager::Interstitial_HighEcpm = false;
    AdsManager::VantorAds = true;
    // Its entries run the load, a waiting one with them.
    AdsManager::Int_Vantor.Raise();
}

} // namespace tv
