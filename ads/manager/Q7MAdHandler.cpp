/*
 * Forwards static advert calls to the live AdsManager, looked up afresh by each call that uses it.
 * The second small banner follows the first only while doubleBanner is set.
 * GameConstants::firstTimeCheck is what lets init show the banners once and then do nothing.
 */
#include "ads/manager/Q7MAdHandler.h"

#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/PrefsManager.h"
#include "state/GameConstants.h"

namespace tv {

void Q7MAdHandler::showBanner() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->Show_SmallBanner1();
        if (ads->doubleBanner) {
            ads->Show_SmallBanner2();
        }
    }
}

void Q7MAdHandler::showMREC() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowMediumBanner(services::AdPosition::BottomLeft);
        ads->Hide_SmallBanner1Event();
    }
}

void Q7MAdHandler::hideMREC() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->HideMediumBannerEvent();
        ads->Show_SmallBanner1();
    }
}

void Q7MAdHandler::hideBanner() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->Hide_SmallBanner1Event();
        if (ads->doubleBanner) {
            ads->Hide_SmallBanner2Event();
        }
    }
}

void Q7MAdHandler::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowInterstitialAd();
    }
}

void Q7MAdHandler::ShowOpenAd() {
    if (AdsManager::instance() != nullptr && AppOpenAdManager::Instance) {
        AppOpenAdManager::Instance->ShowAppOpenAd();
    }
}

void Q7MAdHandler::init(bool /*consent*/) {
    AdsManager* ads = AdsManager::instance();
    // Returning before the flag is touched leaves a later init, made once a manager exists, free
    // to show the banners.
    if (ads == nullptr) {
        return;
    }
    // The flag is set here too, so switching adverts back on does not make the next init show
    // banners while it stays set.
    if (!PrefsManager::GetAdsStatus()) {
        GameConstants::firstTimeCheck = true;
        return;
    }
    if (GameConstants::firstTimeCheck) {
        return;
    }
    GameConstants::firstTimeCheck = true;
    ads->Show_SmallBanner1();
    if (ads->doubleBanner) {
        ads->Show_SmallBanner2();
    }
}

} // namespace tv
