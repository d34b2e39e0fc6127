/*
 * Pins the process-wide game constants: their defaults, the ten-entry tables, the preference key
 * names and the store links. The links are built from the package name when the values are
 * initialised, and only a reset builds them again. Tests here write to the shared fields, so the
 * fixture restores them after each one. The defaults are compared one by one and, after a reset,
 * as a whole against a new GameConstantValues.
 */
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

class GameConstantsTest : public ::testing::Test {
protected:
    // The fields outlive a test, so without this a changed package name or level would reach
    // whichever test runs next in the process.
    void TearDown() override { GameConstants::ResetForTests(); }
};

TEST_F(GameConstantsTest, AFreshProcessStartsAtTheDefaults) {
    EXPECT_EQ(GameConstants::activeLevel, 1);
    EXPECT_EQ(GameConstants::activeMode, 1);
    EXPECT_EQ(GameConstants::activeCar, 1);
    EXPECT_EQ(GameConstants::activeQuality, 2);
    EXPECT_EQ(GameConstants::nosCount, 3);
    EXPECT_EQ(GameConstants::Score, 1);
    EXPECT_EQ(GameConstants::toggleAdCheck, 1);
    EXPECT_FLOAT_EQ(GameConstants::nostimer, 0.2f);
    EXPECT_TRUE(GameConstants::dailyrewardOpened);
    EXPECT_FALSE(GameConstants::isDead);
    EXPECT_FALSE(GameConstants::policyPanelOn);
    EXPECT_FALSE(GameConstants::speedMeterCheck);
    EXPECT_FALSE(GameConstants::firstTimeCheck);
}

TEST_F(GameConstantsTest, TablesHoldTheirTenEntries) {
    // Entries are compared by position as well as value, so swapping two unequal rewards fails
    // even though the total stays the same.
    EXPECT_EQ(GameConstants::targetScore,
              (GameConstants::Table{1000, 2000, 4000, 4000, 5000, 5000, 6000, 6000, 7000, 8000}));
    EXPECT_EQ(GameConstants::rewardCoins,
              (GameConstants::Table{2500, 2500, 3000, 3000, 3000, 5000, 5000, 5000, 5000, 10000}));
    EXPECT_EQ(GameConstants::rewardCoinsExtreme,
              (GameConstants::Table{5000, 5000, 5000, 5000, 5000, 10000, 10000, 10000, 10000, 10000}));
}

TEST_F(GameConstantsTest, KeyNameFieldsHoldTheirOwnNames) {
    EXPECT_EQ(GameConstants::currency, "currency");
    // The spelling is part of the key: the settings scene tests read the stored quality under
    // exactly this name. Changing it here would leave choices already saved under the old key
    // unread.
    EXPECT_EQ(GameConstants::qualtitysSettings, "qualtitysSettings");
    EXPECT_EQ(GameConstants::unlockedLevels1, "unlockedLevels1");
    EXPECT_EQ(GameConstants::car10, "car10");
    EXPECT_EQ(GameConstants::tuktuk6Counter, "tuktuk6Counter");
    EXPECT_EQ(GameConstants::lastCarSelected, "lastCarSelected");
}

TEST_F(GameConstantsTest, StoreLinksPointAtThePackageAndTheDeveloperPage) {
    const std::string suffix = "/store/apps/details?id=com.qbr.tarmacvane.car.racing.games";
    EXPECT_TRUE(GameConstants::rateUsLink.starts_with("https://")) << GameConstants::rateUsLink;
    EXPECT_TRUE(GameConstants::rateUsLink.ends_with("?id=com.qbr.tarmacvane.car.racing.games"));
    EXPECT_TRUE(GameConstants::rateUsLink.ends_with(suffix)) << GameConstants::rateUsLink;
    EXPECT_EQ(GameConstants::marketingLink, GameConstants::rateUsLink);

    const std::string host =
        GameConstants::rateUsLink.substr(8, GameConstants::rateUsLink.size() - 8 - suffix.size());
    EXPECT_FALSE(host.empty());
    EXPECT_TRUE(GameConstants::moreAppsLink.starts_with("https://" + host + "/store/apps/developer?id="))
        << GameConstants::moreAppsLink;
    // Strictly longer than the prefix, so some developer id has to follow "id=".
    EXPECT_GT(GameConstants::moreAppsLink.size(), ("https://" + host + "/store/apps/developer?id=").size());
}

TEST_F(GameConstantsTest, LinksAreFixedAtInitialisation) {
    const std::string link = GameConstants::rateUsLink;
    // Both links were composed from the names held at initialisation, so new names leave the
    // existing strings as they are.
    GameConstants::packageName = "com.example.other";
    GameConstants::marketingPackageName = "com.example.other";
    EXPECT_EQ(GameConstants::rateUsLink, link);
    EXPECT_EQ(GameConstants::marketingLink, link);
}

TEST_F(GameConstantsTest, ResetForTestsRestoresEveryField) {
    GameConstants::activeLevel = 9;
    GameConstants::nostimer = 5.0f;
    GameConstants::isDead = true;
    GameConstants::targetScore.fill(-1);
    GameConstants::currency += "_changed";
    GameConstants::rateUsLink = "https://example.org";
    // Shows that the comparison notices the edits; otherwise the equality after the reset would
    // prove nothing.
    ASSERT_FALSE(GameConstants::values == GameConstantValues{});

    GameConstants::ResetForTests();
    EXPECT_TRUE(GameConstants::values == GameConstantValues{});
    EXPECT_EQ(GameConstants::activeLevel, 1);
    EXPECT_EQ(GameConstants::currency, "currency");
    // The reset rebuilds the link from the restored package name, replacing the one assigned
    // above.
    EXPECT_EQ(GameConstants::rateUsLink, GameConstantValues::DetailsPage(GameConstants::packageName));
}

} // namespace
} // namespace tv
