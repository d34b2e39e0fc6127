/*
 * Holds at most one app-open advert and shows it when the game returns from the background. A
 * finished load stores the advert with its expiry time and binds its handlers; closing it or
 * failing to show it posts a step to the main thread that starts the next load. The onScreen_ flag
 * spans the time from the show to that step and keeps loads from destroying the advert on display.
 * The small banners are hidden before a show and asked for again after a close.
 */
#include "ads/fullscreen/AppOpenAdManager.h"

#include "ads/manager/AdsManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/DeviceClock.h"
#include "platform/services/sdk/MainThreadExecutor.h"

#include <fmt/format.h>

namespace tv {

AppOpenAdManager::~AppOpenAdManager() {
    if (appOpenAd) {
        appOpenAd->Destroy();
    }
}

void AppOpenAdManager::Awake() {
    Instance = core::Ref<AppOpenAdManager>(this);
}

void AppOpenAdManager::LoadAppOpenAd() {
    if (AdsManager::AdsRemoved() || onScreen_) {
        return;
    }
    // The held advert is given up before the request goes out, so none is available until the new
    // one arrives.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    core::Debug::Log("Loading the app open ad.");
    services::AppOpenAd::Load(_adUnitId, services::AdRequest{},
                              core::WhileAlive(this, &AppOpenAdManager::loaded));
}

void AppOpenAdManager::loaded(std::shared_ptr<services::AppOpenAd> ad,
                              std::optional<services::AdError> error) {
    // A missing advert counts as a failure even without an error, and the log line then ends after
    // its prefix.
    if (error || !ad) {
        core::Debug::LogError("app open ad failed to load an ad with error : " +
                              (error ? error->ToString() : ""));
        return;
    }
    core::Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
    // A load that was already under way when the held advert went on screen: the close loads afresh.
    if (onScreen_) {
        ad->Destroy();
        return;
    }
    _expireTime = services::DeviceClock::LocalNow() + services::TimeSpan::FromHours(kExpiryHours);
    // Two loads in flight both complete; the advert kept before is destroyed rather than left behind.
    if (appOpenAd) {
        appOpenAd->Destroy();
    }
    appOpenAd = std::move(ad);
    RegisterEventHandlers(*appOpenAd);
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The expiry moment itself is already too late, as the comparison is strict.
    return appOpenAd && appOpenAd->CanShowAd() && services::DeviceClock::LocalNow() < _expireTime;
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (AdsManager::AdsRemoved()) {
        return;
    }
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        core::Debug::LogError("App open ad is not ready yet.");
        return;
    }
    if (handler) {
        handler->Hide_SmallBanner1Event();
        handler->Hide_SmallBanner2Event();
    }
    core::Debug::Log("Showing app open ad.");
    // Set before Show, so that a close or failure reported from it clears the flag afterwards
    // rather than being overwritten.
    onScreen_ = true;
    appOpenAd->Show();
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    // The mark is read and cleared together, so it covers one return only: with AdShowing true the
    // first return shows nothing, and the next one, unless it is set again, may show an advert.
    const bool afterOurAdvert = AdShowing;
    AdShowing = false;
    if (!afterOurAdvert && IsAdAvailable()) {
        ShowAppOpenAd();
    }
}

void AppOpenAdManager::RegisterEventHandlers(services::AppOpenAd& ad) {
    // Raised on the ad SDK's thread: the lines go out at once; reloading and the banners wait for the main
    // thread, and for this manager still being there.
    auto post = [executor = &engine().system<services::MainThreadExecutor>(),
                 self = core::Ref<AppOpenAdManager>(this)](void (AppOpenAdManager::*step)()) {
        executor->ExecuteInUpdate([self, step] {
            if (self) {
                (self.get()->*step)();
            }
        });
    };
    ad.OnAdPaid += [](const services::AdValue& value) {
        core::Debug::Log(fmt::format("App open ad paid {} {}.", value.Value, value.CurrencyCode));
    };
    ad.OnAdImpressionRecorded += [] { core::Debug::Log("App open ad recorded an impression."); };
    ad.OnAdClicked += [] { core::Debug::Log("App open ad was clicked."); };
    ad.OnAdFullScreenContentOpened += [] { core::Debug::Log("App open ad full screen content opened."); };
    ad.OnAdFullScreenContentClosed += [post] { post(&AppOpenAdManager::closed); };
    ad.OnAdFullScreenContentFailed += [post](const services::AdError& error) {
        core::Debug::LogError("App open ad failed to open full screen content with error : " +
                              error.ToString());
        post(&AppOpenAdManager::failedToShow);
    };
}

void AppOpenAdManager::closed() {
    // Cleared first, because LoadAppOpenAd returns at once while the flag is set.
    onScreen_ = false;
    LoadAppOpenAd();
    if (handler) {
        handler->Show_SmallBanner1();
        handler->Show_SmallBanner2();
    }
    core::Debug::Log("App open ad full screen content closed.");
}

void AppOpenAdManager::failedToShow() {
    onScreen_ = false;
    LoadAppOpenAd();
}

} // namespace tv
