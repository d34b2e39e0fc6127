/*
 * Builds event names and hands each first to the debug echo, then to the analytics service.
 * LogSwitch::Logs silences only the echo. Scene and advert events share LogGAEvent, while the
 * three mission events go through LevelEvent, which builds the echoed and the sent text
 * separately.
 */
#include "analytics/LogHelper.h"

#include "analytics/LogSwitch.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/services/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <string>

namespace tv {
namespace {

constexpr std::string_view kTag = "QV >> ";

void EchoUnlessQuiet(std::string_view line) {
    if (!LogSwitch::Logs) {
        core::Debug::Log(fmt::format("{}{}", kTag, line));
    }
}

// With mode "City" and level 3, a failure echoes "LevelFail_City_Level_Number_3" but sends
// "LevelFail_City_Level_3"; the word passed in changes only the debug line.
void LevelEvent(std::string_view kind, std::string_view GameMode, std::string_view debugLevelWord,
                std::int32_t LevelNumber) {
    EchoUnlessQuiet(fmt::format("{}_{}_{}_{}", kind, GameMode, debugLevelWord, LevelNumber));
    services::AnalyticsService::LogEvent(fmt::format("{}_{}_Level_{}", kind, GameMode, LevelNumber));
}

} // namespace

void LogHelper::LogGAEvent(std::string_view log) {
    EchoUnlessQuiet(log);
    services::AnalyticsService::LogEvent(log);
}

void LogHelper::LogSceneEvent(std::string_view suffix) {
    LogGAEvent(core::SceneManager::GetActiveScene().name + std::string(suffix));
}

void LogHelper::LogSender(Events Log) {
    // The check comes before LogGAEvent so that an unreported step leaves no empty line in the
    // debug log either.
    if (const std::string_view name = EventName(Log); !name.empty()) {
        LogGAEvent(name);
    }
}

void LogHelper::MissionOrLevelStartedEventLog(std::string_view GameMode, std::int32_t LevelNumber) {
    LevelEvent("LevelStarted", GameMode, "Level", LevelNumber);
}

void LogHelper::MissionOrLevelFailEventLog(std::string_view GameMode, std::int32_t LevelNumber) {
    LevelEvent("LevelFail", GameMode, "Level_Number", LevelNumber);
}

void LogHelper::MissionOrLevelCompletedEventLog(std::string_view GameMode, std::int32_t LevelNumber) {
    LevelEvent("LevelComplete", GameMode, "Level", LevelNumber);
}

} // namespace tv
