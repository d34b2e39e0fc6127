#pragma once

#include "ads/banners/MediumBannerAds.h"
#include "ads/banners/SmallBannerSlot.h"
#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/fullscreen/InterstitialAds.h"
#include "ads/fullscreen/RewardedAds.h"
#include "ads/fullscreen/loadingInt.h"
#include "ads/manager/AdsManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/services/device/Reachability.h"
#include "platform/services/placements/PlacementAdsService.h"
#include "platform/services/sdk/AdInventory.h"
#include "support/AdsFixture.h"

#include <string>
#include <vector>

namespace tv::test {

// The real ad manager on its object, with its wait overlay and the app-open manager, over the simulated ad
// networks, as the start-up scene places them. Units are named after what they are ("int-high",
// "banner1-medium", "vantor-rewarded", ...), so a test sets a unit's fill policy by its name.
class LiveAdsFixture : public AdsFixture {
protected:
    // Until everything is loaded: initialisation, the remaining loads two seconds later, their latency.
    static constexpr double kWarmUp = 3.5;

    services::AnalyticsRecorder analytics;
    services::AdInventory& inventory = engine.system<services::AdInventory>();
    services::MobileAdsService& sdk = engine.system<services::MobileAdsService>();
    services::PlacementAdsService& placements = engine.system<services::PlacementAdsService>();
    services::Reachability& network = engine.system<services::Reachability>();
    AdsManager* ads = nullptr;
    AppOpenAdManager* appOpen = nullptr;
    core::GameObject* overlay = nullptr;

    static ADMobID Ids(const std::string& prefix = "") {
        const ADMobID ids{.VantorId = "game-1",
                          .VantorInterstitialID = "vantor-int",
                          .VantorRewardedVideoID = "vantor-rewarded",
                          .IntersitialID = "int-high",
                          .smallBannerMediumID1 = "banner1-medium",
                          .smallBannerLowID1 = "banner1-low",
                          .smallBannerMediumID2 = "banner2-medium",
                          .smallBannerLowID2 = "banner2-low",
                          .MRECMediumID = "mrec-medium",
                          .MRECLowID = "mrec-low",
                          .RewardedVideoID = "rewarded-high",
                          .RewardedIntID = "rewarded-int"};
        return ids.Prefixed(prefix);
    }

    AdsManager& build(const std::string& name = "AdsManager", bool doubleBanner = true,
                      bool testMode = false) {
        core::Engine::BuildScope scope(engine);
        core::GameObject& holder = make(name);
        auto& manager = holder.AddComponent<AdsManager>();
        manager.AndroidAdmob_ID = Ids();
        manager.TestAdmob_ID = Ids("test-");
        manager.doubleBanner = doubleBanner;
        manager.EnableTestModeAds = testMode;
        core::GameObject& wait = make(name + "Loading");
        wait.transform().SetParent(&holder.transform(), false);
        wait.SetActive(false);
        wait.AddComponent<loadingInt>().aDs = &manager;
        manager.Loading = &wait;
        auto& appOpenManager = holder.AddComponent<AppOpenAdManager>();
        appOpenManager.handler = &manager;
        ads = &manager;
        appOpen = &appOpenManager;
        overlay = &wait;
        return manager;
    }

    // Builds the manager and runs until every kind has loaded.
    AdsManager& warmUp() {
        AdsManager& manager = build();
        runFor(kWarmUp);
        return manager;
    }

    void set(const std::string& unit, services::FillPolicy::Fill fill,
             services::FillPolicy::Viewer viewer = services::FillPolicy::Viewer::Watches) {
        inventory.Set(unit, services::FillPolicy{fill, viewer});
    }
    bool sent(const std::string& name) const { return analytics.contains(name); }
    int count(const std::string& name) const { return analytics.count(name); }
    std::vector<std::string> banners() const { return sdk.VisibleBanners(); }
    // Runs until a full-screen advert shown now has closed.
    void watch() { runFor(services::MobileAdsService::kWatchSeconds + 0.2); }
};

} // namespace tv::test
