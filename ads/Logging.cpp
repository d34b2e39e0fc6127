/*
 * Passes debug text to the engine's log unless AdsManager::Logs is set.
 */
#include "ads/Logging.h"

#include "ads/AdsManager.h"
#include "platform/core/engine/Debug.h"

namespace tv {

void Logging::Write(std::string_view text) {
    if (!AdsManager::Logs) {
        core::Debug::Log(text);
    }
}

} // namespace tv
