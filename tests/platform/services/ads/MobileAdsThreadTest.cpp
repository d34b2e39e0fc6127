/*
 * Checks which thread each ad callback runs on, by comparing thread ids inside the callbacks with
 * the main thread's id or with sdkThreadId(). One test initialises the SDK, loads an interstitial
 * and a banner, then shows the interstitial the load handed over. Engine time is moved on with
 * runFor between the stages, so the answers have arrived before they are checked.
 */
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/MobileAds.h"
#include "platform/services/ads/MobileAdsService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tv::services {
namespace {

class MobileAdsThread : public test::EngineFixture {};

// Advert events come from the SDK's own thread; load and initialisation completions reach the main thread.
TEST_F(MobileAdsThread, EventsArriveOnTheSdkThreadAndCompletionsOnTheMainThread) {
    MobileAdsService& sdk = engine.system<MobileAdsService>();
    const std::thread::id mainThread = std::this_thread::get_id();
    ASSERT_NE(sdk.sdkThreadId(), mainThread);
    bool initializedOnMain = false;
    MobileAds::Initialize([&] { initializedOnMain = std::this_thread::get_id() == mainThread; });
    runFor(0.5);
    EXPECT_TRUE(initializedOnMain);

    std::shared_ptr<InterstitialAd> ad;
    bool loadedOnMain = false;
    InterstitialAd::Load("unit", AdRequest{}, [&](auto loaded, auto) {
        loadedOnMain = std::this_thread::get_id() == mainThread;
        ad = std::move(loaded);
    });
    const auto view = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
    // Atomic because the SDK thread writes it while the main thread reads it.
    std::atomic<bool> bannerOnSdkThread{false};
    view->OnBannerAdLoaded += [&] { bannerOnSdkThread = std::this_thread::get_id() == sdk.sdkThreadId(); };
    view->LoadAd(AdRequest{});
    runFor(1.0);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(loadedOnMain);
    EXPECT_TRUE(bannerOnSdkThread);

    std::atomic<int> onSdkThread{0};
    // Adds 0 for a call on another thread, so a total of 3 needs three calls on the SDK thread.
    auto count = [&] { onSdkThread += std::this_thread::get_id() == sdk.sdkThreadId() ? 1 : 0; };
    ad->OnAdFullScreenContentOpened += count;
    ad->OnAdImpressionRecorded += count;
    ad->OnAdFullScreenContentClosed += count;
    ad->Show();
    // The extra 0.1 s lets the closing event arrive before the count is read.
    runFor(MobileAdsService::kWatchSeconds + 0.1);
    EXPECT_EQ(onSdkThread, 3);
}

} // namespace
} // namespace tv::services
