/*
 * Checks the manager's static handle and its log output on a bare object, with no ad manager
 * attached and no advert loaded. The handle follows the manager created last, and the load and
 * show calls are judged by the captured log lines alone.
 */
#include "ads/AppOpenAdManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

class AppOpenAdManagerTest : public test::AdsFixture {};

TEST_F(AppOpenAdManagerTest, InstanceIsTheManagerCreatedLastAndEmptyOnceItIsDestroyed) {
    EXPECT_FALSE(AppOpenAdManager::Instance);
    auto& first = make("AppOpen1").AddComponent<AppOpenAdManager>();
    EXPECT_EQ(AppOpenAdManager::Instance.get(), &first);
    auto& second = make("AppOpen2").AddComponent<AppOpenAdManager>();
    EXPECT_EQ(AppOpenAdManager::Instance.get(), &second);

    core::Destroy(&second.gameObject());
    // The first manager still exists here, yet the handle does not fall back to it.
    EXPECT_FALSE(AppOpenAdManager::Instance);
}

TEST_F(AppOpenAdManagerTest, InstanceIsSetWhenTheSceneBuildIsDone) {
    AppOpenAdManager* made = nullptr;
    {
        core::Engine::BuildScope scope(engine);
        made = &make("AppOpen").AddComponent<AppOpenAdManager>();
        // The component exists, but its handle stays empty until the build scope closes.
        EXPECT_FALSE(AppOpenAdManager::Instance);
    }
    EXPECT_EQ(AppOpenAdManager::Instance.get(), made);
}

TEST_F(AppOpenAdManagerTest, LoadAndShowOnlyReportUntilAnAdvertNetworkExists) {
    auto& manager = make("AppOpen").AddComponent<AppOpenAdManager>();
    test::LogCapture log;
    manager.LoadAppOpenAd();
    manager.ShowAppOpenAd();
    EXPECT_TRUE(log.contains("Loading the app open ad."));
    EXPECT_TRUE(log.containsError("App open ad is not ready yet."));

    // Without this clear, the lines logged by the first two calls would fail the final check.
    log.clear();
    prefs::PlayerPrefs::SetInt("RemoveAds", 1);
    manager.LoadAppOpenAd();
    manager.ShowAppOpenAd();
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace tv
