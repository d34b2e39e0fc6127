// The cost of one engine frame with the ad manager live: every ad kind loaded and the medium rectangle on
// screen. With argument 1 the medium rectangle is tapped every frame, so the ad SDK's thread raises advert
// events each frame (the main thread hands them over and waits for them at the end of the frame) and their
// handlers queue state changes for the main thread; one interstitial after another is shown and closed on
// top. With argument 0 the manager is live but nothing falls due, as in most frames of a game. The plain
// frame is the engine frame of engine_bench (1000 updating components) in an engine of its own, stepped by
// turns with the ad frame in the same loop; the ad frame runs over the same 1000 components, so the ratio is
// the ad manager's share of the frame.
#include "ads/banners/MediumBannerAds.h"
#include "ads/fullscreen/AppOpenAdManager.h"
#include "ads/fullscreen/loadingInt.h"
#include "ads/manager/AdsManager.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/services/ads/MobileAdsService.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

constexpr int kComponents = 1000;
constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : core::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};

void AddSpinners(core::Engine& engine) {
    for (int i = 0; i < kComponents; ++i) {
        engine.CreateObject("spinner").AddComponent<Spinner>();
    }
}

AdsManager& BuildAdManager(core::Engine& engine) {
    core::Engine::BuildScope scope(engine);
    core::GameObject& holder = engine.CreateObject("AdsManager");
    auto& ads = holder.AddComponent<AdsManager>();
    ADMobID ids;
    ids.VantorId = "game";
    ids.VantorInterstitialID = "vantor-int";
    ids.VantorRewardedVideoID = "vantor-rewarded";
    ids.IntersitialID = "int-high";
    ids.smallBannerMediumID1 = "banner1-medium";
    ids.smallBannerLowID1 = "banner1-low";
    ids.smallBannerMediumID2 = "banner2-medium";
    ids.smallBannerLowID2 = "banner2-low";
    ids.MRECMediumID = "mrec-medium";
    ids.MRECLowID = "mrec-low";
    ids.RewardedVideoID = "rewarded-high";
    ids.RewardedIntID = "rewarded-int";
    ads.AndroidAdmob_ID = ids;
    ads.doubleBanner = true;
    core::GameObject& overlay = engine.CreateObject("Loading");
    overlay.transform().SetParent(&holder.transform(), false);
    overlay.SetActive(false);
    overlay.AddComponent<loadingInt>().aDs = &ads;
    ads.Loading = &overlay;
    holder.AddComponent<AppOpenAdManager>().handler = &ads;
    return ads;
}

void FrameWithTheAdManagerLive(benchmark::State& state) {
    core::Engine plain(1);
    AddSpinners(plain);
    plain.Step(0.0f);
    std::vector<double> plainNs;
    plainNs.reserve(1 << 20);
    AdsManager::ResetForTests();
    core::Engine engine(1);
    AddSpinners(engine);
    AdsManager& ads = BuildAdManager(engine);
    engine.RunFor(4.0, kFrame);
    ads.Show_SmallBanner1();
    ads.ShowMediumBanner();
    auto& sdk = engine.system<services::MobileAdsService>();

    std::vector<double> frameNs;
    frameNs.reserve(1 << 20);
    std::uint64_t frames = 0;
    const bool busy = state.range(0) != 0;
    auto time = [](core::Engine& which, std::vector<double>& into) {
        const auto start = Clock::now();
        which.Step(kFrame);
        into.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    };
    for (auto _ : state) {
        if (busy) {
            // A tap on the medium rectangle is three advert events on the SDK's thread (clicked, opened, and
            // a second later closed), each queueing its state change; an interstitial shows whenever one is
            // ready.
            ads.mediumBanner().mediumView()->Click();
            if (ads.IsInterstitialAdReady() && !sdk.fullScreenShowing()) {
                ads.ShowInterstitialAd();
            }
        }
        // The order turns every frame, so neither engine always runs on caches the other warmed.
        if (frames % 2 == 0) {
            time(engine, frameNs);
            time(plain, plainNs);
        } else {
            time(plain, plainNs);
            time(engine, frameNs);
        }
        ++frames;
    }
    std::sort(frameNs.begin(), frameNs.end());
    std::sort(plainNs.begin(), plainNs.end());
    const double p99 = frameNs.empty() ? 0.0 : frameNs[frameNs.size() * 99 / 100];
    const double median = frameNs.empty() ? 0.0 : frameNs[frameNs.size() / 2];
    const double plainMedian = plainNs.empty() ? 0.0 : plainNs[plainNs.size() / 2];
    double mean = 0.0;
    for (const double ns : frameNs) {
        mean += ns;
    }
    mean = frameNs.empty() ? 0.0 : mean / static_cast<double>(frameNs.size());
    state.counters["frame_us"] = mean / 1000.0;
    state.counters["frame_p99_us"] = p99 / 1000.0;
    state.counters["frame_p50_us"] = median / 1000.0;
    state.counters["plain_p50_us"] = plainMedian / 1000.0;
    state.counters["over_plain"] = plainMedian > 0.0 ? median / plainMedian : 0.0;
    state.counters["frames"] = static_cast<double>(frames);
    AdsManager::ResetForTests();
}
BENCHMARK(FrameWithTheAdManagerLive)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
