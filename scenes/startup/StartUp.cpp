#include "scenes/startup/StartUp.h"

#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/fullscreen/loadInterstitial.h"
#include "ads/fullscreen/loadingInt.h"
#include "ads/manager/AdsManager.h"
#include "frontend/settings/RamStatus.h"
#include "frontend/startup/BgSoundController.h"
#include "frontend/startup/Loading.h"
#include "platform/audio/AudioSource.h"
#include "scenes/SceneKit.h"

#include <string>

namespace tv::scenes {
namespace {

// The advert identifiers of this build; the test set is the same with "test-" before each.
ADMobID AdUnits() {
    return {.VantorId = "tv-game-5501",
            .VantorInterstitialID = "tv-vantor-interstitial",
            .VantorRewardedVideoID = "tv-vantor-rewarded",
            .IntersitialID = "tv-interstitial-high",
            .smallBannerMediumID1 = "tv-banner1-medium",
            .smallBannerLowID1 = "tv-banner1-low",
            .smallBannerMediumID2 = "tv-banner2-medium",
            .smallBannerLowID2 = "tv-banner2-low",
            .MRECMediumID = "tv-mrec-medium",
            .MRECLowID = "tv-mrec-low",
            .RewardedVideoID = "tv-rewarded-high",
            .RewardedIntID = "tv-rewarded-interstitial"};
}

// The ad manager and what lives with it, on one object kept across scene loads: the wait overlay of the
// interstitial, the app-open manager and the interstitial reload watcher. Every later scene reaches them.
void BuildAdvertising(core::Engine& engine) {
    core::GameObject& holder = SceneKit::Object(engine, "AdsManager");
    auto& ads = holder.AddComponent<AdsManager>();
    ads.AndroidAdmob_ID = AdUnits();
    ads.TestAdmob_ID = AdUnits().Prefixed("test-");
    ads.banner1 = services::AdPosition::Bottom;
    ads.banner2 = services::AdPosition::Top;
    ads.doubleBanner = true;

    core::GameObject& overlay = SceneKit::Object(engine, "InterstitialWait", &holder);
    overlay.SetActive(false);
    overlay.AddComponent<loadingInt>().aDs = &ads;
    ads.Loading = &overlay;

    holder.AddComponent<AppOpenAdManager>().handler = &ads;
    holder.AddComponent<loadInterstitial>();
}

} // namespace

void BuildStartUp(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "splash_bg", {0, 0}, {1280, 720});
    SceneKit::GameTitle(engine, canvas, {0, 80});
    ui::Image& bar = SceneKit::Image(engine, "FillBar", canvas, "loading_bar", {0, -300}, {900, 24});
    core::GameObject& screen = SceneKit::Object(engine, "LoadingScreen");
    screen.AddComponent<Loading>().fillBar = &bar;
    // The first quality choice comes from the device's memory; the settings panel may change it later.
    screen.AddComponent<RamStatus>();

    core::GameObject& music = SceneKit::Object(engine, "BgSound");
    music.tag = "Music";
    auto& track = music.AddComponent<audio::AudioSource>();
    track.clip = {"background_music", 120.0f};
    track.loop = true;
    track.playOnAwake = true;
    music.AddComponent<BgSoundController>();

    BuildAdvertising(engine);
}

std::vector<std::string> AdvertUnits() {
    std::vector<std::string> units = AdUnits().AdUnits();
    // The scene keeps the app-open manager's own unit.
    units.emplace_back(AppOpenAdManager::kSampleAdUnitId);
    return units;
}

} // namespace tv::scenes
