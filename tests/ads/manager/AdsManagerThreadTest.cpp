#include "ads/LiveAdsFixture.h"
#include "platform/core/engine/Debug.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tv {
namespace {

// Which thread wrote each debug line: the ad SDK's handlers write their diagnostics where they are raised,
// and everything after them runs on the main thread.
class ThreadOfEachLine {
public:
    ThreadOfEachLine() {
        previous_ = core::Debug::SetSink([this](core::LogLevel, std::string_view text) {
            std::lock_guard lock(mutex_);
            threads_.emplace(std::string(text), std::this_thread::get_id());
        });
    }
    ~ThreadOfEachLine() { core::Debug::SetSink(std::move(previous_)); }
    ThreadOfEachLine(const ThreadOfEachLine&) = delete;
    ThreadOfEachLine& operator=(const ThreadOfEachLine&) = delete;

    std::thread::id of(const std::string& line) const {
        std::lock_guard lock(mutex_);
        const auto found = threads_.find(line);
        return found != threads_.end() ? found->second : std::thread::id();
    }

private:
    mutable std::mutex mutex_;
    std::multimap<std::string, std::thread::id> threads_;
    core::Debug::Sink previous_;
};

class AdsManagerThread : public test::LiveAdsFixture {};

TEST_F(AdsManagerThread, HandlersReportOnTheSdkThreadAndChangeStateOnTheMainThread) {
    ThreadOfEachLine lines;
    build();
    AdsManager::Logs = false;
    runFor(kWarmUp);
    const std::thread::id sdkThread = sdk.sdkThreadId();
    const std::thread::id mainThread = std::this_thread::get_id();

    std::thread::id rewardThread;
    ads->ShowInterstitialAd();
    watch();
    ads->ShowRewardedVideo([&] { rewardThread = std::this_thread::get_id(); }, [] {});
    watch();
    EXPECT_EQ(rewardThread, mainThread);

    EXPECT_EQ(lines.of("QV >> Interstitial ad recorded an impression."), sdkThread);
    EXPECT_EQ(lines.of("QV >> Admob_iAd_Loaded_H_Ecpm"), mainThread);
    EXPECT_EQ(lines.of("QV >> Interstitial ad full screen content closed."), sdkThread);
    EXPECT_EQ(lines.of("QV >> Admob_iAd_Closed_H_Ecpm"), mainThread);
    EXPECT_EQ(lines.of("Rewarded ad full screen content opened."), sdkThread);
    EXPECT_EQ(lines.of("QV >> Admob_rAd_Displayed_H_Ecpm"), mainThread);
}

// The rewarded interstitial's reward and the app-open advert's close come from the SDK's thread; the reward
// is paid, and the reload and banners follow, on the main thread.
TEST_F(AdsManagerThread, TheRewardedInterstitialRewardAndTheAppOpenCloseActOnTheMainThread) {
    ThreadOfEachLine lines;
    set("rewarded-high", services::FillPolicy::Fill::NoFill);
    warmUp();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id rewardThread;
    ads->ShowRewardedVideo([&] { rewardThread = std::this_thread::get_id(); }, [] {});
    watch();
    EXPECT_EQ(rewardThread, mainThread);

    appOpen->ShowAppOpenAd();
    watch();
    EXPECT_EQ(lines.of("App open ad full screen content opened."), sdk.sdkThreadId());
    EXPECT_EQ(lines.of("App open ad full screen content closed."), mainThread);
}

} // namespace
} // namespace tv
