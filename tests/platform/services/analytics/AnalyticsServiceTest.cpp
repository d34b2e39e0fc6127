/*
 * Checks how a logged event travels from the static AnalyticsService::LogEvent to the sinks alive
 * at that moment, and what each sink makes of it. Recorders keep the name and time for comparison,
 * while the JSON and console sinks write text into a string stream or a file. Sinks receive events
 * from construction until destruction, so scopes decide who hears what. Event times follow the
 * engine only in tests that first create the AnalyticsClock system.
 */
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AnalyticsClock.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/services/analytics/ConsoleAnalyticsSink.h"
#include "platform/services/analytics/JsonLinesAnalyticsSink.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tv::services {
namespace {

using Names = std::vector<std::string>;

class AnalyticsServiceTest : public test::EngineFixture {};

TEST_F(AnalyticsServiceTest, EventsCarryTheEnginesUnscaledTime) {
    engine.system<AnalyticsClock>();
    AnalyticsRecorder recorder;
    AnalyticsService::LogEvent("Start");
    // A time scale of 0 freezes scaled time, so the 30 steps of 0.05 s can show up as 1.5 s only
    // on the unscaled clock.
    engine.frameTime().timeScale = 0.0f;
    step(30, 0.05f);
    AnalyticsService::LogEvent("Later");

    const auto events = recorder.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (AnalyticsEvent{"Start", 0.0}));
    EXPECT_EQ(events[1].name, "Later");
    EXPECT_NEAR(events[1].time, 1.5, 1e-6);
}

TEST_F(AnalyticsServiceTest, WithoutAnEngineClockEventsAreAtTimeZero) {
    AnalyticsRecorder recorder;
    // Ten frames pass, but this test creates no AnalyticsClock, so the event time stays at 0.0.
    step(10);
    AnalyticsService::LogEvent("Early");
    ASSERT_EQ(recorder.events().size(), 1u);
    EXPECT_EQ(recorder.events()[0].time, 0.0);
}

TEST_F(AnalyticsServiceTest, EverySinkGetsEachEventWhileItLives) {
    AnalyticsRecorder kept;
    {
        AnalyticsRecorder brief;
        AnalyticsService::LogEvent("One");
        EXPECT_EQ(brief.names(), Names{"One"});
    }
    // The inner recorder is destroyed by now, and delivery has to carry on for the one that
    // remains.
    AnalyticsService::LogEvent("Two");
    // This recorder already received "One" and "Two" without an Attach call. Attaching it again
    // must not register it twice, or "Three" would appear twice in the list below.
    AnalyticsService::Attach(kept);
    AnalyticsService::LogEvent("Three");
    EXPECT_EQ(kept.names(), (Names{"One", "Two", "Three"}));
    EXPECT_EQ(kept.count("Two"), 1);
}

TEST_F(AnalyticsServiceTest, JsonLinesHoldOneObjectPerEventWithNameAndTime) {
    engine.system<AnalyticsClock>();
    std::ostringstream out;
    JsonLinesAnalyticsSink sink(out);
    AnalyticsService::LogEvent("MainMenu_PlayBTN_Clicked");
    step(60, 0.05f);
    AnalyticsService::LogEvent("AdmobInitializing");
    // Times have three decimals: the first event precedes the steps and gives 0.000, and 60 steps
    // of 0.05 s give 3.000. Each object ends with its own newline.
    EXPECT_EQ(out.str(), "{\"event\":\"MainMenu_PlayBTN_Clicked\",\"time\":0.000}\n"
                         "{\"event\":\"AdmobInitializing\",\"time\":3.000}\n");
}

TEST(JsonEscaping, NamesAreEscapedSoEveryLineStaysValidJson) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Valid UTF-8 passes through unchanged, while each byte that is not part of a valid sequence
    // becomes one U+FFFD (EF BF BD). The encoded surrogate ED A0 80 therefore gives three
    // replacements, and a lone trailing C3 gives one. The NUL case passes its length of 8, since a
    // string built from the bare literal would end at the NUL.
    const std::vector<Case> cases = {
        {"plain_Name_1", "plain_Name_1"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"line\nbreak\ttab\r", "line\\nbreak\\ttab\\r"},
        {std::string("nul\0byte", 8), "nul\\u0000byte"},
        {"\x01\x1f", "\\u0001\\u001f"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"cut\xC3", "cut\xEF\xBF\xBD"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonLinesAnalyticsSink::EscapeJson(c.text), c.escaped) << c.text;
    }
}

TEST_F(AnalyticsServiceTest, OutputForTheCommandLineIsAFileOrTheConsole) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("tv-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "events.jsonl";
    {
        std::string error;
        auto sink = AnalyticsService::OpenOutput(file.string(), error);
        ASSERT_NE(sink, nullptr) << error;
        AnalyticsService::LogEvent("Written");
    }
    // The sink's scope has ended, so this event must not reach the file, which has to be complete
    // on disk for the read below.
    AnalyticsService::LogEvent("AfterClose");
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "{\"event\":\"Written\",\"time\":0.000}\n");

    std::string error;
    // The parent directory was never created, so the file cannot be opened; the answer is null and
    // the error text must contain the path's "missing" part.
    EXPECT_EQ(AnalyticsService::OpenOutput((dir / "missing" / "events.jsonl").string(), error), nullptr);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    EXPECT_NE(AnalyticsService::OpenOutput("", error), nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsServiceTest, ConsoleLinesAreReadable) {
    engine.system<AnalyticsClock>();
    std::ostringstream out;
    ConsoleAnalyticsSink sink(out);
    // 25 steps of 0.05 s make 1.25 s, printed as 1.250 after three padding spaces.
    step(25, 0.05f);
    AnalyticsService::LogEvent("LevelStarted_Open_World_Level_1");
    EXPECT_EQ(out.str(), "   1.250 s  analytics  LevelStarted_Open_World_Level_1\n");
}

} // namespace
} // namespace tv::services
