#pragma once

#include "analytics/Events.h"
#include "platform/core/objects/Component.h"

#include <cstdint>
#include <string_view>

namespace tv {

// The one door through which the game reports analytics events: bare names without parameters, each echoed
// to the debug log as "QV >> " + name unless LogSwitch::Logs is set. Safe to call from any thread.
class LogHelper : public core::Component {
public:
    static void LogGAEvent(std::string_view log);
    // The active scene's name followed by `suffix`, as the screens and the driving scene name their events.
    static void LogSceneEvent(std::string_view suffix);
    // The advert step's fixed event name; the reward steps and values outside Events send nothing.
    static void LogSender(Events Log);

    // "LevelStarted_<mode>_Level_<n>"
    static void MissionOrLevelStartedEventLog(std::string_view GameMode, std::int32_t LevelNumber);
    // "LevelFail_<mode>_Level_<n>"; its debug line reads "_Level_Number_" where the event reads "_Level_".
    static void MissionOrLevelFailEventLog(std::string_view GameMode, std::int32_t LevelNumber);
    // "LevelComplete_<mode>_Level_<n>"
    static void MissionOrLevelCompletedEventLog(std::string_view GameMode, std::int32_t LevelNumber);
};

} // namespace tv
