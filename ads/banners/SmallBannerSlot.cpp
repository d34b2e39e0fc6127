/*
 * Loads, shows and hides one small banner, reaching its flags, status, units and log lines through
 * the pointers in its Config, so one body of code serves both slots. The flags and status are
 * process-wide, while the views belong to the slot. Load makes a view for the tier whose flag is
 * set and binds handlers that post each result to the main thread. A medium failure switches the
 * tier and raises the fallback event, which brings control back to loading, this time with the low
 * unit.
 */
#include "ads/banners/SmallBannerSlot.h"

#include "ads/manager/AdsManager.h"
#include "analytics/Logging.h"
#include "platform/core/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/ads/AdSize.h"

namespace tv {

using prefs::PlayerPrefs;

// The values are matched to Config by position, so they must keep the order of its fields. The
// last three are this slot's rules: a medium failure goes to the error log, a low load leaves the
// fallback event alone, and a low failure counts even with the low flag clear.
SmallBannerSlot::Config SmallBannerSlot::First() {
    return Config{&ADMobID::smallBannerMediumID1,
                  &ADMobID::smallBannerLowID1,
                  &AdsManager::banner1,
                  &AdsManager::FirstBanner_Medium_Ecpm,
                  &AdsManager::FirstBanner_Low_Ecpm,
                  &AdsManager::isSmallBannerLoadedFirst,
                  &AdsManager::First_Small_Banner_Low_Ecpm,
                  &AdHandler::smallBannerStatus,
                  &AdHandler::Load_SmallBanner1,
                  "showBanner1",
                  "FirstSmallBanner_M_Ecpm",
                  "FirstSmallBanner_L_Ecpm",
                  "QV >> FirstBanner_Medium_Ecpm_Show",
                  "QV >> SmallBanner_First_ECPM_Show",
                  "FirstSmallBanner_M_Loaded_Ecpm",
                  "FirstSmallBanner_M_Fail_Ecpm",
                  "FirstSmallBanner_l_Loaded_Ecpm",
                  "FirstSmallBanner_l_Fail_Ecpm",
                  true,
                  false,
                  false};
}

// The last three rules are the reverse of slot 1's, so here a low load removes a fallback entry
// and a low failure needs the low flag.
SmallBannerSlot::Config SmallBannerSlot::Second() {
    return Config{&ADMobID::smallBannerMediumID2,
                  &ADMobID::smallBannerLowID2,
                  &AdsManager::banner2,
                  &AdsManager::SecondBanner_Medium_Ecpm,
                  &AdsManager::SecondBanner_Low_Ecpm,
                  &AdsManager::isSmallBannerLoadedSecond,
                  &AdsManager::Second_Small_banner_Low_Ecpm,
                  &AdHandler::small2ndBannerStatus,
                  &AdHandler::Load_SmallBanner2,
                  "showBanner2",
                  "SecondSmallBanner_M_Ecpm",
                  "SecondSmallBanner_L_Ecpm",
                  "SecondBanner_Medium__Ecpm_Show",
                  "SecondBanner_Low_Ecpm_Show",
                  "2ndSmallBanner_M_Loaded_Ecpm",
                  "2ndSmallBanner_M_Failed_Ecpm",
                  "2ndSmallBanner_l_Loaded_Ecpm",
                  "2ndSmallBanner_l_Fail_Ecpm",
                  false,
                  true,
                  true};
}

SmallBannerSlot::SmallBannerSlot(AdsManager& ads, Config config) : ads_(ads), config_(config) {}

SmallBannerSlot::~SmallBannerSlot() {
    for (const auto& view : {mediumView_, lowView_}) {
        if (view) {
            view->Destroy();
        }
    }
}

// Replaces the view held in the given member and returns a second owner of the new one, so Load
// can go on without knowing the tier.
std::shared_ptr<services::BannerView> SmallBannerSlot::makeView(std::shared_ptr<services::BannerView>& slot,
                                                                const std::string& unitId) {
    // A view replaced by a new load is destroyed, or it would stay on the screen with nothing to hide it.
    if (slot) {
        slot->Destroy();
    }
    slot = services::BannerView::Create(unitId, services::AdSize::Banner(), ads_.*config_.position);
    return slot;
}

void SmallBannerSlot::Load() {
    // A failure leaves the status at NoInventory and the loaded flag false, so neither blocks the
    // next attempt.
    if (AdsManager::AdsRemoved() || *config_.loadedFlag || *config_.status == AdsLoadingStatus::Loading ||
        !AdsManager::Online()) {
        return;
    }
    std::shared_ptr<services::BannerView> view;
    if (*config_.mediumFlag) {
        view = makeView(mediumView_, ads_.ADMOB_ID.*config_.mediumUnit);
        // The entry must be in place before LoadAd, because mediumFailed relies on raising it to
        // reach the low unit.
        config_.fallback->Add(ads_, config_.load);
        Logging::Log(config_.loadMediumLine);
        bindHandlers(*view, true);
    } else if (*config_.lowFlag) {
        view = makeView(lowView_, ads_.ADMOB_ID.*config_.lowUnit);
        Logging::Log(config_.loadLowLine);
        bindHandlers(*view, false);
    } else {
        return;
    }
    view->LoadAd(services::AdRequest{});
    view->Hide();
}

void SmallBannerSlot::Show() {
    // Hiding comes before the checks, so a banner already on screen goes away even when adverts
    // have been removed.
    Hide();
    if (AdsManager::AdsRemoved() || !ads_.isAdmobInitialized) {
        return;
    }
    if (*config_.mediumFlag) {
        if (mediumView_) {
            showView(*mediumView_, config_.showMediumLine);
        }
    } else if (*config_.lowFlag) {
        if (lowView_) {
            showView(*lowView_, config_.showLowLine);
        }
    } else {
        Load();
    }
}

void SmallBannerSlot::showView(services::BannerView& view, const char* line) {
    view.Hide();
    view.Show();
    // Read from the manager again at each show, so a position changed since the view was made
    // takes effect.
    view.SetPosition(ads_.*config_.position);
    // Show has already run Hide, so with a view present the key goes to 1 and then ends at 5.
    PlayerPrefs::SetInt(config_.prefKey, 5);
    Logging::Log(line);
}

void SmallBannerSlot::Hide() {
    if (mediumView_) {
        mediumView_->Hide();
        PlayerPrefs::SetInt(config_.prefKey, 1);
        Logging::Log("Admob:smallBanner:Hide_M_Ecpm");
    }
    if (lowView_) {
        lowView_->Hide();
        PlayerPrefs::SetInt(config_.prefKey, 1);
        Logging::Log("Admob:smallBanner:Hide_L_Ecpm");
    }
}

void SmallBannerSlot::bindHandlers(services::BannerView& view, bool mediumTier) {
    // On the ad SDK's thread: the debug line at once, the state change on the main thread.
    const AdsManager::MainThreadPost post = ads_.mainThreadPost();
    // Worked out here and captured by value, so the handler on the SDK's thread doesn't read
    // config_.
    const bool failureToErrorLog = mediumTier && config_.mediumFailureToErrorLog;
    // Weak, because the view holds its own handlers and a strong pointer in them would keep it
    // alive.
    std::weak_ptr<services::BannerView> weak = view.shared_from_this();
    view.OnBannerAdLoaded += [post, weak, this, mediumTier] {
        const auto loadedView = weak.lock();
        const services::ResponseInfo* response = loadedView ? loadedView->GetResponseInfo() : nullptr;
        Logging::Log("Banner view loaded an ad with response : " + (response ? response->ToString() : ""));
        post([this, mediumTier] { mediumTier ? mediumLoaded() : lowLoaded(); });
    };
    view.OnBannerAdLoadFailed += [post, this, mediumTier, failureToErrorLog](const services::AdError& error) {
        const std::string line = "Banner view failed to load an ad with error : " + error.ToString();
        if (failureToErrorLog) {
            core::Debug::LogError(line);
        } else {
            Logging::Log(line);
        }
        post([this, mediumTier] { mediumTier ? mediumFailed() : lowFailed(); });
    };
}

void SmallBannerSlot::mediumLoaded() {
    // Once the slot has switched to the low tier, a late medium result must not touch the state
    // the low view now reports.
    if (!*config_.mediumFlag) {
        return;
    }
    *config_.status = AdsLoadingStatus::Loaded;
    *config_.mediumFlag = true;
    *config_.lowFlag = false;
    *config_.loadedFlag = true;
    config_.fallback->Remove(ads_, config_.load);
    Logging::Log(config_.mediumLoadedLine);
}

void SmallBannerSlot::mediumFailed() {
    if (!*config_.mediumFlag) {
        return;
    }
    *config_.status = AdsLoadingStatus::NoInventory;
    *config_.mediumFlag = false;
    *config_.lowFlag = true;
    *config_.loadedFlag = false;
    Logging::Log(config_.mediumFailedLine);
    // Raised last: with the flags gone from true and false to false and true, and the status no
    // longer Loading, the load it starts gets past Load's checks on them and takes the low unit.
    config_.fallback->Raise();
}

void SmallBannerSlot::lowLoaded() {
    if (!*config_.lowFlag) {
        return;
    }
    *config_.status = AdsLoadingStatus::Loaded;
    *config_.loadedFlag = true;
    if (config_.lowLoadedRemovesEntry) {
        config_.fallback->Remove(ads_, config_.load);
    }
    Logging::Log(config_.lowLoadedLine);
}

void SmallBannerSlot::lowFailed() {
    // The low flag stays set after a failure, so a later Load asks for the low unit again.
    if (config_.lowFailureNeedsLowFlag && !*config_.lowFlag) {
        return;
    }
    *config_.status = AdsLoadingStatus::NoInventory;
    *config_.loadedFlag = false;
    Logging::Log(config_.lowFailedLine);
}

} // namespace tv
