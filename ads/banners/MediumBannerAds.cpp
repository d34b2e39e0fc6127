/*
 * Runs the medium rectangle as two tiers steered by a pair of process-wide flags: the set flag
 * picks the unit to load, the view to show and the load results that still count. Load registers a
 * fallback entry along with the medium request; when that request fails, the flags switch and the
 * event is raised, so that loading starts over with the low unit. The SDK handlers log on their
 * own thread and post state changes to the main thread. Show and Hide act only on views that Load
 * has made.
 */
#include "ads/banners/MediumBannerAds.h"

#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "analytics/Logging.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/ads/AdSize.h"

#include <fmt/format.h>

namespace tv {

using prefs::PlayerPrefs;

namespace {

// Show stores 5 under this key and Hide stores 1; neither writes it when there is no view to act
// on.
constexpr const char* kShownKey = "showMediumBanner";

bool& MediumFlag() {
    return AdsManager::MediumBanner_Medium_Ecpm;
}
bool& LowFlag() {
    return AdsManager::MediumBanner_Low_Ecpm;
}

} // namespace

MediumBannerAds::MediumBannerAds(AdsManager& ads) : ads_(ads) {}

MediumBannerAds::~MediumBannerAds() {
    for (const auto& view : {MediumBannerMediumEcpm, MediumBannerLowEcpm}) {
        if (view) {
            view->Destroy();
        }
    }
}

void MediumBannerAds::Load() {
    if (AdsManager::AdsRemoved() || AdsManager::isMediumBannerLoaded ||
        AdHandler::mediumBannerStatus == AdsLoadingStatus::Loading || !AdsManager::Online()) {
        return;
    }
    // Points at the chosen tier's member, so the shared steps after the branches can replace
    // either view.
    std::shared_ptr<services::BannerView>* slot = nullptr;
    const std::string* unit = nullptr;
    bool mediumTier = false;
    if (MediumFlag()) {
        // Registered before the request goes out, so that a failure finds the entry to raise; a
        // successful load takes it out again.
        AdsManager::MediumbannerLowEcpm.Add(ads_, &AdHandler::LoadMediumBanner);
        LogHelper::LogSender(Events::MediumBanner_Load_MediumEcpm);
        slot = &MediumBannerMediumEcpm;
        unit = &ads_.ADMOB_ID.MRECMediumID;
        mediumTier = true;
    } else if (LowFlag()) {
        LogHelper::LogSender(Events::MediumBanner_Load_LowEcpm);
        slot = &MediumBannerLowEcpm;
        unit = &ads_.ADMOB_ID.MRECLowID;
    } else {
        return;
    }
    // A view replaced by a new load is destroyed, or it would stay on the screen with nothing to hide it.
    if (*slot) {
        (*slot)->Destroy();
    }
    *slot = services::BannerView::Create(*unit, services::AdSize::MediumRectangle(),
                                         services::AdPosition::BottomLeft);
    // The handlers go on before LoadAd, or an early result could go unheard.
    bindHandlers(**slot, mediumTier);
    (*slot)->LoadAd(services::AdRequest{});
    (*slot)->Hide();
}

void MediumBannerAds::Show(services::AdPosition position) {
    if (AdsManager::AdsRemoved() || !ads_.isAdmobInitialized) {
        return;
    }
    std::shared_ptr<services::BannerView> view;
    if (MediumFlag()) {
        LogHelper::LogSender(Events::MediumBanner_Show_MediumEcpm);
        view = MediumBannerMediumEcpm;
    } else if (LowFlag()) {
        LogHelper::LogSender(Events::MediumBanner_Show_LowEcpm);
        view = MediumBannerLowEcpm;
    }
    if (view) {
        view->Hide();
        view->Show();
        // Load makes the view at the bottom left, so the caller's position is applied on every
        // show.
        view->SetPosition(position);
        PlayerPrefs::SetInt(kShownKey, 5);
    }
}

void MediumBannerAds::Hide() {
    // Both tiers are hidden whatever the flags say, since the medium view stays in its member
    // after the switch to low.
    if (MediumBannerMediumEcpm) {
        Logging::Log("Admob:mediumBanner:Hide_M_Ecpm");
        MediumBannerMediumEcpm->Hide();
        PlayerPrefs::SetInt(kShownKey, 1);
    }
    if (MediumBannerLowEcpm) {
        MediumBannerLowEcpm->Hide();
        PlayerPrefs::SetInt(kShownKey, 1);
    }
}

void MediumBannerAds::bindHandlers(services::BannerView& view, bool mediumTier) {
    // On the ad SDK's thread: the debug line at once, the state change on the main thread.
    const AdsManager::MainThreadPost post = ads_.mainThreadPost();
    // The handlers live in the view, so a strong pointer captured in them would keep the view
    // alive in a cycle. shared_from_this needs a view already owned by a shared_ptr, as it is in
    // Load.
    std::weak_ptr<services::BannerView> weak = view.shared_from_this();
    view.OnAdPaid += [](const services::AdValue& value) {
        Logging::Log(fmt::format("Banner view paid {} {}.", value.Value, value.CurrencyCode));
    };
    view.OnAdImpressionRecorded += [] { Logging::Log("Banner view recorded an impression."); };
    view.OnAdClicked += [] { Logging::Log("Banner view was clicked."); };
    view.OnBannerAdLoaded += [post, weak, this, mediumTier] {
        const auto loadedView = weak.lock();
        const services::ResponseInfo* response = loadedView ? loadedView->GetResponseInfo() : nullptr;
        Logging::Log("Banner view loaded an ad with response : " + (response ? response->ToString() : ""));
        post([this, mediumTier] { loaded(mediumTier); });
    };
    view.OnBannerAdLoadFailed += [post, this, mediumTier](const services::AdError& error) {
        Logging::Log("Banner view failed to load an ad with error : " + error.ToString());
        post([this, mediumTier] { failed(mediumTier); });
    };
    view.OnAdFullScreenContentOpened += [post, this, mediumTier] {
        Logging::Log("Banner view full screen content opened.");
        post([this, mediumTier] { opened(mediumTier); });
    };
    view.OnAdFullScreenContentClosed += [post, this, mediumTier] {
        Logging::Log("Banner view full screen content closed.");
        post([this, mediumTier] { closed(mediumTier); });
    };
}

void MediumBannerAds::loaded(bool mediumTier) {
    // A result whose tier flag is no longer set is dropped: a late medium load, after the switch
    // to low, must not mark the rectangle as loaded.
    if (!(mediumTier ? MediumFlag() : LowFlag())) {
        return;
    }
    AdHandler::mediumBannerStatus = AdsLoadingStatus::Loaded;
    AdsManager::isMediumBannerLoaded = true;
    if (mediumTier) {
        AdsManager::MediumbannerLowEcpm.Remove(ads_, &AdHandler::LoadMediumBanner);
    }
    LogHelper::LogSender(mediumTier ? Events::MediumBanner_Loaded_MediumEcpm
                                    : Events::MediumBanner_Loaded_LowEcpm);
}

void MediumBannerAds::failed(bool mediumTier) {
    if (!(mediumTier ? MediumFlag() : LowFlag())) {
        return;
    }
    AdHandler::mediumBannerStatus = AdsLoadingStatus::NotLoaded;
    LogHelper::LogSender(mediumTier ? Events::MediumBanner_NoInventory_MediumEcpm
                                    : Events::MediumBanner_NoInventory_LowEcpm);
    AdsManager::isMediumBannerLoaded = false;
    // Medium true and low false become false and true before the event is raised, so the load it
    // starts picks the low unit. A low failure leaves the flags alone, and the next Load tries the
    // low unit again.
    if (mediumTier) {
        MediumFlag() = false;
        LowFlag() = true;
        AdsManager::MediumbannerLowEcpm.Raise();
    }
}

void MediumBannerAds::opened(bool mediumTier) {
    if (!(mediumTier ? MediumFlag() : LowFlag())) {
        return;
    }
    if (mediumTier) {
        AdsManager::MediumbannerLowEcpm.Remove(ads_, &AdHandler::LoadMediumBanner);
    }
    LogHelper::LogSender(mediumTier ? Events::MediumBanner_Displayed_MediumEcpm
                                    : Events::MediumBanner_Displayed_LowEcpm);
}

void MediumBannerAds::closed(bool mediumTier) {
    if (mediumTier) {
        AdsManager::MediumbannerLowEcpm.Remove(ads_, &AdHandler::LoadMediumBanner);
    } else if (LowFlag()) {
        Logging::Log("QV >> Admob:mediumBanner:Closed");
    }
}

} // namespace tv
