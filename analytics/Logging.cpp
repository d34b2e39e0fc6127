/*
 * Holds the part of Log that needs no template; the message is already formatted when the switch
 * is checked.
 */
#include "analytics/Logging.h"

#include "analytics/LogSwitch.h"
#include "platform/core/engine/Debug.h"

namespace tv {

void Logging::Write(std::string_view text) {
    if (!LogSwitch::Logs) {
        core::Debug::Log(text);
    }
}

} // namespace tv
