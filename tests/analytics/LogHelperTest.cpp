/*
 * Checks the two outputs of the analytics helpers: the event that is sent and the debug line that
 * echoes it. The helpers are static and are handed no recorder, so the fixture's AnalyticsRecorder
 * and LogCapture pick up what each call produces. Ad steps are checked by number against a table
 * of names built here independently of the code under test, and level events by pairs of expected
 * debug line and event name.
 */
#include "analytics/LogHelper.h"
#include "analytics/Events.h"
#include "analytics/LogSwitch.h"
#include "analytics/Logging.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tv {
namespace {

using services::AnalyticsRecorder;
using test::LogCapture;

class LogHelperTest : public ::testing::Test {
protected:
    // The switch is static and outlives a test, so it is reset on both sides. Its sense is
    // inverted: false lets the debug lines through and true silences them.
    void SetUp() override { LogSwitch::Logs = false; }
    void TearDown() override { LogSwitch::Logs = false; }

    AnalyticsRecorder recorder;
    LogCapture log;
};

// The event names rebuilt from the reporting grid: per ad kind and step, the three values of the high,
// medium and low paying unit.
std::map<int, std::string> ExpectedNames() {
    struct Cell {
        const char* kind;
        const char* step;
        std::vector<int> values;
    };
    // The spelling varies by kind and must stay so: iAd, rAd and riAd say NoInventery, AB and MB
    // say NoInventory. Most rows hold three consecutive values, but riAd Displayed and Closed step
    // by three (86, 89, 92 and 87, 90, 93), because a reward step that sends nothing follows each
    // pair at 88, 91 and 94. The values 74 to 76 are left out for the same reason.
    const std::vector<Cell> grid = {
        {"iAd", "LoadRequest", {2, 3, 4}},     {"iAd", "ShowCall", {5, 6, 7}},
        {"iAd", "WillDisplay", {8, 9, 10}},    {"iAd", "Displayed", {11, 12, 13}},
        {"iAd", "NoInventery", {14, 15, 16}},  {"iAd", "Closed", {17, 18, 19}},
        {"iAd", "Loaded", {20, 21, 22}},       {"AB", "LoadRequest", {23, 24, 25}},
        {"AB", "ShowCall", {26, 27, 28}},      {"AB", "Loaded", {29, 30, 31}},
        {"AB", "Displayed", {32, 33, 34}},     {"AB", "NoInventory", {35, 36, 37}},
        {"MB", "LoadRequest", {38, 39, 40}},   {"MB", "ShowCall", {41, 42, 43}},
        {"MB", "Loaded", {44, 45, 46}},        {"MB", "Displayed", {47, 48, 49}},
        {"MB", "NoInventory", {50, 51, 52}},   {"rAd", "LoadRequest", {53, 54, 55}},
        {"rAd", "ShowCall", {56, 57, 58}},     {"rAd", "WillDisplay", {59, 60, 61}},
        {"rAd", "Displayed", {62, 63, 64}},    {"rAd", "NoInventery", {65, 66, 67}},
        {"rAd", "Closed", {68, 69, 70}},       {"rAd", "Loaded", {71, 72, 73}},
        {"riAd", "LoadRequest", {77, 78, 79}}, {"riAd", "ShowCall", {80, 81, 82}},
        {"riAd", "NoInventery", {83, 84, 85}}, {"riAd", "Displayed", {86, 89, 92}},
        {"riAd", "Closed", {87, 90, 93}},
    };
    std::map<int, std::string> names = {{0, "AdmobInitializing"}, {1, "AdmobInitialized"}};
    const char* tiers[] = {"H", "M", "L"};
    for (const Cell& cell : grid) {
        for (std::size_t i = 0; i < 3; ++i) {
            // The position in values picks the tier letter: for MB Loaded {44, 45, 46}, i = 1
            // gives names[45] = "Admob_MB_Loaded_M_Ecpm".
            names[cell.values[i]] =
                std::string("Admob_") + cell.kind + "_" + cell.step + "_" + tiers[i] + "_Ecpm";
        }
    }
    return names;
}

TEST_F(LogHelperTest, LogSenderSendsTheFixedNameOfEveryReportedStep) {
    const auto expected = ExpectedNames();
    // 29 rows of three plus the two start-up names make 89. A value typed twice in the grid would
    // overwrite its earlier entry and lower the count.
    ASSERT_EQ(expected.size(), 89u);
    for (const auto& [value, name] : expected) {
        // Cleared for each value, since the comparison expects a list of exactly one name.
        recorder.clear();
        LogHelper::LogSender(static_cast<Events>(value));
        EXPECT_EQ(recorder.names(), std::vector<std::string>{name}) << "value " << value;
    }
}

TEST_F(LogHelperTest, NamesKeepTheirDashboardSpellings) {
    EXPECT_EQ(EventName(Events::Interstitial_NoInventory_High_Ecpm), "Admob_iAd_NoInventery_H_Ecpm");
    EXPECT_EQ(EventName(Events::SmallBanner_NoInventory_MediumEcpm), "Admob_AB_NoInventory_M_Ecpm");
    EXPECT_EQ(EventName(Events::RewardedInterstitialAdDisplayed_L_ECPM), "Admob_riAd_Displayed_L_Ecpm");
    // The numbers are pinned as well as the names, because the grid addresses steps by number: 30
    // is the middle value of AB Loaded {29, 30, 31}. Inserting an enumerator ahead of these would
    // shift them.
    EXPECT_EQ(static_cast<int>(Events::RewardedInterstitialAdReward_L_ECPM), 94);
    EXPECT_EQ(static_cast<int>(Events::SmallBannner_Loaded_MediumEcpm), 30);
}

TEST_F(LogHelperTest, RewardStepsAndValuesOutsideTheEnumerationSendNothing) {
    // The first six are the reward steps missing from the grid. -1 and 95 lie just past either end
    // of the enumeration, 1000 far beyond it.
    for (int value : {74, 75, 76, 88, 91, 94, -1, 95, 1000}) {
        LogHelper::LogSender(static_cast<Events>(value));
    }
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LogHelperTest, DebugEchoCarriesTheTagButTheEventDoesNot) {
    LogHelper::LogGAEvent("Mission_Accepted_4");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"Mission_Accepted_4"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "QV >> Mission_Accepted_4");
}

TEST_F(LogHelperTest, LogsSwitchSilencesTheDebugLineButStillSends) {
    LogSwitch::Logs = true;
    LogHelper::LogGAEvent("Mission_Accepted_4");
    LogHelper::MissionOrLevelFailEventLog("Open_World", 2);
    // A plain log line obeys the same switch as the event echoes, and it sends no event even when
    // the switch is false.
    Logging::Log("quiet");
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"Mission_Accepted_4", "LevelFail_Open_World_Level_2"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LogHelperTest, LevelEventsAndTheirDebugLines) {
    // The debug line and the event are stored separately because they are not always the same text
    // after the tag: a failed level 2 is echoed as Level_Number_2 but sent as Level_2. A negative
    // level is passed through with its sign, as in Level_-1.
    struct Case {
        void (*send)(std::string_view, std::int32_t);
        const char* mode;
        std::int32_t level;
        const char* debugLine;
        const char* event;
    };
    const Case cases[] = {
        {&LogHelper::MissionOrLevelStartedEventLog, "Open_World", 7, "QV >> LevelStarted_Open_World_Level_7",
         "LevelStarted_Open_World_Level_7"},
        {&LogHelper::MissionOrLevelFailEventLog, "Open_World", 2, "QV >> LevelFail_Open_World_Level_Number_2",
         "LevelFail_Open_World_Level_2"},
        {&LogHelper::MissionOrLevelCompletedEventLog, "Open_World", 3,
         "QV >> LevelComplete_Open_World_Level_3", "LevelComplete_Open_World_Level_3"},
        {&LogHelper::MissionOrLevelStartedEventLog, "", 3, "QV >> LevelStarted__Level_3",
         "LevelStarted__Level_3"},
        {&LogHelper::MissionOrLevelCompletedEventLog, "Open_World", -1,
         "QV >> LevelComplete_Open_World_Level_-1", "LevelComplete_Open_World_Level_-1"},
    };
    for (const Case& c : cases) {
        recorder.clear();
        log.clear();
        c.send(c.mode, c.level);
        EXPECT_EQ(recorder.names(), std::vector<std::string>{c.event});
        ASSERT_EQ(log.lines().size(), 1u) << c.event;
        EXPECT_EQ(log.lines()[0].text, c.debugLine);
    }
}

TEST_F(LogHelperTest, LoggingWritesAnyPrintableMessageAndSendsNothing) {
    Logging::Log(42);
    Logging::Log("ready");
    ASSERT_EQ(log.lines().size(), 2u);
    // Direct log lines carry no "QV >> " tag, unlike the event echoes.
    EXPECT_EQ(log.lines()[0].text, "42");
    EXPECT_EQ(log.lines()[1].text, "ready");
    EXPECT_TRUE(recorder.events().empty());
}

} // namespace
} // namespace tv
