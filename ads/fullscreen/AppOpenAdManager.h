#pragma once

#include "ads/manager/AdHandler.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/services/ads/AdError.h"
#include "platform/services/ads/AppOpenAd.h"
#include "platform/services/device/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace tv {

// Keeps one app-open advert of the first ad network ready and shows it when the player comes back to the game
// from the background; the small banners are hidden while it is up. Other components reach the live one
// through Instance.
class AppOpenAdManager : public core::Behaviour {
public:
    static constexpr double kExpiryHours = 4.0;

    // The manager created last; empty once it is destroyed.
    static inline core::Ref<AppOpenAdManager> Instance;

    // The ad network's published sample unit, kept unless the scene sets another.
    static constexpr const char* kSampleAdUnitId = "sim-app-open-sample";

    std::string _adUnitId = kSampleAdUnitId;
    // The ad manager, through which the small banners are hidden and shown.
    core::Ref<AdHandler> handler;
    // Set by the ad manager just before each of its full-screen adverts, so that coming back from that advert
    // doesn't bring up an app-open advert as well.
    bool AdShowing = false;

    ~AppOpenAdManager() override;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Drops the held advert and asks for a new one; while the held advert is on screen it is kept, and its
    // close or failure to show loads the next.
    void LoadAppOpenAd();
    // An advert is held, can be shown, and was loaded less than four hours ago.
    bool IsAdAvailable() const;
    void ShowAppOpenAd();

    const std::shared_ptr<services::AppOpenAd>& advert() const { return appOpenAd; }
    services::DateTime expireTime() const { return _expireTime; }

private:
    void loaded(std::shared_ptr<services::AppOpenAd> ad, std::optional<services::AdError> error);
    void RegisterEventHandlers(services::AppOpenAd& ad);
    void closed();
    void failedToShow();

    std::shared_ptr<services::AppOpenAd> appOpenAd;
    // From the show until the advert closes or fails to show: a destroyed advert reports neither, and the
    // banners would stay hidden.
    bool onScreen_ = false;
    services::DateTime _expireTime;
};

} // namespace tv
