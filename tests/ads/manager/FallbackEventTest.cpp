/*
 * Exercises a list of manager and method pairs that are called together when the event is raised.
 * Adding the same pair twice makes it run twice, removal takes away one matching pair, and entries
 * of destroyed managers are passed over. Adding and removing may happen on several threads at
 * once.
 */
#include "ads/manager/FallbackEvent.h"
#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tv {
namespace {

class FallbackEventTest : public test::AdsFixture {
protected:
    FallbackEvent event;
    test::FakeAdHandler& first = make("First").AddComponent<test::FakeAdHandler>();
    test::FakeAdHandler& second = make("Second").AddComponent<test::FakeAdHandler>();
};

TEST_F(FallbackEventTest, EqualEntriesStackAndRemovalTakesTheLastEqualOne) {
    event.Add(first, &AdHandler::LoadInterstitialAd);
    event.Add(second, &AdHandler::LoadMediumBanner);
    event.Add(first, &AdHandler::LoadInterstitialAd);
    // Second and LoadInterstitialAd are both in the list, but not as a pair, so matching on only
    // one of them would wrongly remove an entry.
    event.Remove(second, &AdHandler::LoadInterstitialAd); // not there: nothing
    event.Raise();
    EXPECT_EQ(first.count("LoadInterstitialAd"), 2);
    EXPECT_EQ(second.count("LoadMediumBanner"), 1);

    event.Remove(first, &AdHandler::LoadInterstitialAd);
    event.Remove(second, &AdHandler::LoadMediumBanner);
    first.clearCalls();
    event.Raise();
    EXPECT_EQ(first.calls(), std::vector<std::string>{"LoadInterstitialAd"});
    // Three entries less two matching removals leave one.
    EXPECT_EQ(event.size(), 1u);
}

TEST_F(FallbackEventTest, RaisingSkipsAManagerThatIsGone) {
    event.Add(first, &AdHandler::LoadInterstitialAd);
    event.Add(second, &AdHandler::LoadInterstitialAd);
    core::Destroy(&first.gameObject());
    event.Raise();
    EXPECT_EQ(second.count("LoadInterstitialAd"), 1);
}

TEST_F(FallbackEventTest, ThreadsAddingAndRemovingAtOnceLoseNothing) {
    constexpr int kEach = 500;
    std::vector<std::thread> threads;
    for (auto* target : {&first, &second}) {
        // The target is captured by value because the loop moves on to the next one while this
        // thread is still running.
        threads.emplace_back([this, target] {
            for (int i = 0; i < kEach; ++i) {
                event.Add(*target, &AdHandler::LoadRewardedVideo);
                event.Add(*target, &AdHandler::LoadRewardedVideo);
                event.Remove(*target, &AdHandler::LoadRewardedVideo);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // A round adds two entries and removes one, so 500 rounds leave 500 per thread and 1000 in
    // total. The joins above must finish first, or the size would be read midway.
    EXPECT_EQ(event.size(), std::size_t{2 * kEach});
}

} // namespace
} // namespace tv
