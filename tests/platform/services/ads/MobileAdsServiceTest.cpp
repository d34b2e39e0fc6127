/*
 * Tests the simulated advert service by driving engine time by hand. An advert is loaded for a
 * unit, the unit's policy decides the answer and its delay, and events of a shown advert reach the
 * test in later frames, so a test runs the clock before it looks. The inventory holds the policies
 * and the service knows what is on the screen; both belong to the fixture's engine, so a policy
 * changed in one test does not reach another. Full-screen adverts are followed through a journal
 * of their events, banners through the list of visible ones and a listener.
 */
#include "platform/services/ads/MobileAdsService.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/MobileAds.h"
#include "platform/services/ads/RewardedAd.h"
#include "platform/services/device/Reachability.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tv::services {
namespace {

// Notes what an advert raises and on which thread, for the main thread to read after the frame.
class EventJournal {
public:
    void note(std::string what) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(what));
        threads_.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so the caller can compare it while events are still
    // being noted.
    std::vector<std::string> entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    bool allOn(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        return std::all_of(threads_.begin(), threads_.end(), [&](std::thread::id t) { return t == thread; });
    }

    // The handlers keep a bare pointer to this journal, so it has to be alive whenever the advert
    // raises an event.
    void watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened += [this] { note("opened"); };
        ad.OnAdImpressionRecorded += [this] { note("impression"); };
        ad.OnAdPaid += [this](const AdValue& value) { note("paid " + value.CurrencyCode); };
        ad.OnAdFullScreenContentClosed += [this] { note("closed"); };
        ad.OnAdFullScreenContentFailed += [this](const AdError& error) { note("failed " + error.message); };
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
    std::vector<std::thread::id> threads_;
};

class MobileAdsServiceTest : public test::EngineFixture {
protected:
    MobileAdsService& sdk = engine.system<MobileAdsService>();
    AdInventory& inventory = engine.system<AdInventory>();

    void SetUp() override {
        // Initialization finishes some time after the call, so the clock runs half a second before
        // the check. A fatal failure here keeps the test body from running.
        MobileAds::Initialize([] {});
        runFor(0.5);
        ASSERT_TRUE(sdk.initialized());
    }

    // Loads an advert and runs the clock until the answer is due, returning null when the load
    // failed. The callback writes to locals of this method by reference, so the answer has to
    // arrive before it returns; running 0.1 s past the unit's own latency sees to that, and the
    // check on the answer reports it if it did not.
    std::shared_ptr<InterstitialAd> loadInterstitial(const std::string& unit,
                                                     std::optional<AdError>* error = nullptr) {
        std::shared_ptr<InterstitialAd> loaded;
        bool answered = false;
        InterstitialAd::Load(unit, AdRequest{},
                             [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                                 loaded = std::move(ad);
                                 answered = true;
                                 if (error != nullptr) {
                                     *error = std::move(e);
                                 }
                             });
        runFor(inventory.PolicyFor(unit).latency + 0.1);
        EXPECT_TRUE(answered);
        return loaded;
    }
};

TEST_F(MobileAdsServiceTest, LoadsAnswerByTheUnitsPolicyAfterItsLatency) {
    // With a latency of 1.0 s, the load is still unanswered at 0.9 s and has been answered by 1.1
    // s.
    inventory.Set("empty", FillPolicy{FillPolicy::Fill::NoFill, FillPolicy::Viewer::Watches, 1.0});
    bool answered = false;
    InterstitialAd::Load("empty", AdRequest{}, [&](auto ad, auto error) {
        answered = true;
        EXPECT_FALSE(ad);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, AdError::kNoFill);
    });
    runFor(0.9);
    EXPECT_FALSE(answered);
    runFor(0.2);
    EXPECT_TRUE(answered);

    // This unit has no policy of its own, so the default one applies, and it fills.
    const auto ad = loadInterstitial("full");
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_EQ(ad->GetResponseInfo().adUnitId, "full");
}

TEST_F(MobileAdsServiceTest, OfflineAndEmptyUnitLoadsFail) {
    std::optional<AdError> error;
    // The empty unit is tried while the network is still reachable, so its error can come from the
    // name alone; the second load has a good name and fails for the network.
    EXPECT_FALSE(loadInterstitial("", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdError::kInvalidRequest);

    engine.system<Reachability>().set(NetworkReachability::NotReachable);
    EXPECT_FALSE(loadInterstitial("unit", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdError::kNetworkError);
}

TEST_F(MobileAdsServiceTest, AShowRaisesItsEventsAndCoversTheGameUntilTheViewerCloses) {
    struct PauseWatcher : core::Behaviour {
        std::vector<bool> pauses;
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    };
    // Added before the show, so it hears both the pause when the advert covers the game and the
    // resume when it closes.
    auto& watcher = make("Watcher").AddComponent<PauseWatcher>();
    const auto ad = loadInterstitial("unit");
    EventJournal journal;
    journal.watch(*ad);
    ad->Show();
    // The advert is used up as soon as Show is called, before any event has been delivered; the
    // events come with the next step.
    EXPECT_FALSE(ad->CanShowAd()) << "an advert shows once";
    step();
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"impression", "opened", "paid USD"}));
    EXPECT_TRUE(sdk.fullScreenShowing());
    runFor(MobileAdsService::kWatchSeconds);
    EXPECT_EQ(journal.entries().back(), "closed");
    EXPECT_FALSE(sdk.fullScreenShowing());
    EXPECT_EQ(watcher.pauses, (std::vector<bool>{true, false}));

    // A second show of the same advert is answered through the failed event, one step later, and
    // does not open anything.
    ad->Show();
    step();
    EXPECT_EQ(journal.entries().back(), "failed The ad has already been shown.");
}

TEST_F(MobileAdsServiceTest, ARewardReachesOnlyAViewerWhoWatches) {
    for (const auto viewer : {FillPolicy::Viewer::Watches, FillPolicy::Viewer::Skips}) {
        // The policy is changed before the load, and the unit has none of its own, so the advert
        // takes its viewer from this default.
        inventory.defaultPolicy.viewer = viewer;
        std::shared_ptr<RewardedAd> ad;
        RewardedAd::Load("rewarded", AdRequest{}, [&](auto loaded, auto) { ad = std::move(loaded); });
        runFor(1.0);
        ASSERT_TRUE(ad);
        // Atomic, so the count holds whichever thread the reward handler runs on.
        std::atomic<int> rewards{0};
        ad->Show([&](const Reward&) { ++rewards; });
        // The extra 0.1 s lets the end of the watch and the reward that follows it be delivered
        // before the count is read.
        runFor(MobileAdsService::kWatchSeconds + 0.1);
        EXPECT_EQ(rewards, viewer == FillPolicy::Viewer::Watches ? 1 : 0);
    }
}

// A destroyed advert must answer "can't show" and report nothing, even with events still on their way.
TEST_F(MobileAdsServiceTest, ADestroyedAdvertCantShowAndRaisesNothingMore) {
    const auto ad = loadInterstitial("unit");
    EventJournal journal;
    journal.watch(*ad);
    ad->Show();
    // Destroyed in the same frame as the show, before a step could deliver anything, so even the
    // impression must not appear in the journal.
    ad->Destroy();
    runFor(MobileAdsService::kWatchSeconds + 0.1);
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_FALSE(sdk.fullScreenShowing()) << "the game is not left paused";

    // Destroyed before it was ever shown: here Show is refused with a logged error.
    const auto other = loadInterstitial("unit");
    other->Destroy();
    test::LogCapture log;
    other->Show();
    EXPECT_TRUE(log.containsError("was destroyed"));
}

TEST_F(MobileAdsServiceTest, BannersAreOnScreenOnlyWhileShownWithAnAdvertAndNotDestroyed) {
    const auto view = BannerView::Create("banner", AdSize::Banner(), AdPosition::Bottom);
    // Creating the view is not enough; it has nothing to display until a load has filled it.
    EXPECT_TRUE(sdk.VisibleBanners().empty());
    view->LoadAd(AdRequest{});
    runFor(1.0);
    EXPECT_EQ(sdk.VisibleBanners(), std::vector<std::string>{"banner@Bottom"}) << "a new view shows at once";
    view->Hide();
    EXPECT_TRUE(sdk.VisibleBanners().empty());
    view->Show();
    // Moving a shown banner keeps its advert, so the new place is listed without another load.
    view->SetPosition(AdPosition::Top);
    EXPECT_EQ(sdk.VisibleBanners(), std::vector<std::string>{"banner@Top"});
    view->Destroy();
    // Destroying is final: unlike after Hide, Show does not bring the banner back.
    view->Show();
    EXPECT_TRUE(sdk.VisibleBanners().empty());

    // The returned pointer is gone at the end of this statement, while the load is still under
    // way.
    BannerView::Create("dropped", AdSize::Banner(), AdPosition::Bottom)->LoadAd(AdRequest{});
    runFor(1.0);
    EXPECT_EQ(sdk.VisibleBanners(), std::vector<std::string>{"dropped@Bottom"})
        << "a view stays up until it is destroyed, whether or not anyone holds it";
}

TEST_F(MobileAdsServiceTest, TheDisplayListenerHearsEachBannerChangeOnce) {
    std::vector<std::string> heard;
    sdk.SetDisplayListener([&heard](std::string_view line) { heard.emplace_back(line); });
    const auto view = BannerView::Create("banner", AdSize::Banner(), AdPosition::Bottom);
    view->LoadAd(AdRequest{});
    runFor(1.0);
    // A move is heard as two lines, first the banner on at its new place, then off at the old one.
    view->SetPosition(AdPosition::Top);
    runFor(0.5);
    // A unit whose name starts with the first one's is a banner of its own.
    const auto longer = BannerView::Create("banner2", AdSize::Banner(), AdPosition::Top);
    longer->LoadAd(AdRequest{});
    runFor(1.0);
    // Both banners are at the top now, and just the first may be reported off; matching by the
    // start of the name would confuse it with banner2.
    view->Destroy();
    runFor(0.5);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"banner banner@Bottom on screen", "banner banner@Top on screen",
                                        "banner banner@Bottom off screen", "banner banner2@Top on screen",
                                        "banner banner@Top off screen"}));
}

} // namespace
} // namespace tv::services
