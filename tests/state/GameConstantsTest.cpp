#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace tv {
namespace {

class GameConstantsTest : public ::testing::Test {
protected:
    void TearDown() override { GameConstants::ResetForTests(); }
};

// Every field of the record, so a test can change them all at once.
auto AllFields() {
    return std::tie(
        GameConstants::activeLevel, GameConstants::activeReward, GameConstants::activeMode,
        GameConstants::activeTrack, GameConstants::activeTournament, GameConstants::activeCar,
        GameConstants::activeCarTEMP, GameConstants::activeControlType, GameConstants::activeQuality,
        GameConstants::activeMap, GameConstants::activeScene, GameConstants::nosCount,
        GameConstants::loadingScreenNo, GameConstants::days, GameConstants::Score, GameConstants::targetScore,
        GameConstants::rewardCoins, GameConstants::rewardCoinsExtreme, GameConstants::rateUsCount,
        GameConstants::elimintionOnLap, GameConstants::toggleAdCheck, GameConstants::hitCount,
        GameConstants::privacyCount, GameConstants::nostimer, GameConstants::musicSliderValue,
        GameConstants::controlsSettings, GameConstants::MusicSettings, GameConstants::SfxSettings,
        GameConstants::qualtitysSettings, GameConstants::unlockedLevels, GameConstants::unlockedLevels1,
        GameConstants::privacy, GameConstants::profileSet, GameConstants::rateUs, GameConstants::car1,
        GameConstants::car2, GameConstants::car3, GameConstants::car4, GameConstants::car5,
        GameConstants::car6, GameConstants::car7, GameConstants::car8, GameConstants::car9,
        GameConstants::car10, GameConstants::tuktuk1Counter, GameConstants::tuktuk2Counter,
        GameConstants::tuktuk3Counter, GameConstants::tuktuk4Counter, GameConstants::tuktuk5Counter,
        GameConstants::tuktuk6Counter, GameConstants::unlockCar1, GameConstants::unlockCar2,
        GameConstants::unlockCar3, GameConstants::shootCannon, GameConstants::restoreShoot,
        GameConstants::oneTimeCheckReward, GameConstants::cutSceneStart, GameConstants::currency,
        GameConstants::playerName, GameConstants::playerChecked, GameConstants::savedTime,
        GameConstants::isDailyRewardGiven, GameConstants::lastDailyReward, GameConstants::playerImage1,
        GameConstants::playerImage2, GameConstants::playerImage3, GameConstants::playerImage4,
        GameConstants::playerImage5, GameConstants::playerImage6, GameConstants::startCheck,
        GameConstants::packageName, GameConstants::marketingPackageName, GameConstants::moreAppsLink,
        GameConstants::rateUsLink, GameConstants::marketingLink, GameConstants::isLevelComplete,
        GameConstants::isLevelFail, GameConstants::enemyDeadCount, GameConstants::bulletCount,
        GameConstants::isDead, GameConstants::policyPanelOn, GameConstants::speedMeterCheck,
        GameConstants::firstObjectiveCleared, GameConstants::secondObjectiveCleared,
        GameConstants::thirdObjectiveCleared, GameConstants::isGP, GameConstants::dailyrewardOpened,
        GameConstants::pauseCheck, GameConstants::buttonClicked, GameConstants::sceneChanged,
        GameConstants::firstTimeCheck, GameConstants::nosPressed, GameConstants::nosState,
        GameConstants::timeCompleteCheck, GameConstants::garageBool, GameConstants::lastCarSelected);
}

// A copy of the values behind the references.
template <class... T> std::tuple<T...> Values(const std::tuple<T&...>& fields) {
    return fields;
}

template <class T> void Scribble(T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        field = !field;
    } else if constexpr (std::is_same_v<T, std::string>) {
        field += "_changed";
    } else if constexpr (std::is_same_v<T, GameConstants::Table>) {
        field.fill(-1);
    } else {
        field = field + 7;
    }
}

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
    EXPECT_EQ(GameConstants::targetScore,
              (GameConstants::Table{1000, 2000, 4000, 4000, 5000, 5000, 6000, 6000, 7000, 8000}));
    EXPECT_EQ(GameConstants::rewardCoins,
              (GameConstants::Table{2500, 2500, 3000, 3000, 3000, 5000, 5000, 5000, 5000, 10000}));
    EXPECT_EQ(GameConstants::rewardCoinsExtreme,
              (GameConstants::Table{5000, 5000, 5000, 5000, 5000, 10000, 10000, 10000, 10000, 10000}));
}

TEST_F(GameConstantsTest, KeyNameFieldsHoldTheirOwnNames) {
    EXPECT_EQ(GameConstants::currency, "currency");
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
    EXPECT_GT(GameConstants::moreAppsLink.size(), ("https://" + host + "/store/apps/developer?id=").size());
}

TEST_F(GameConstantsTest, LinksAreFixedAtInitialisation) {
    const std::string link = GameConstants::rateUsLink;
    GameConstants::packageName = "com.example.other";
    GameConstants::marketingPackageName = "com.example.other";
    EXPECT_EQ(GameConstants::rateUsLink, link);
    EXPECT_EQ(GameConstants::marketingLink, link);
}

TEST_F(GameConstantsTest, ResetForTestsRestoresEveryField) {
    const auto initial = Values(AllFields());
    std::apply([](auto&... field) { (Scribble(field), ...); }, AllFields());
    ASSERT_NE(Values(AllFields()), initial);

    GameConstants::ResetForTests();
    EXPECT_TRUE(Values(AllFields()) == initial);
    EXPECT_EQ(GameConstants::activeQuality, 2);
    EXPECT_EQ(GameConstants::packageName, "com.qbr.tarmacvane.car.racing.games");
}

} // namespace
} // namespace tv
