#pragma once

#include "platform/core/objects/Behaviour.h"

#include <string>
#include <string_view>

namespace tv {

// Writes a race time as minutes, seconds and hundredths ("01:15.50"); the kit menu's level list shows best
// times with it.
class FormatSecondsScript : public core::Behaviour {
public:
    // What a time that is no number of seconds (NaN, infinite, beyond the counter's range) shows instead.
    static constexpr std::string_view kNoTime = "--:--.--";

    // Hundredths are cut off, not rounded; minutes grow past two digits (6000 s is "100:00.00").
    std::string FormatSeconds(float elapsed) const;
};

} // namespace tv
