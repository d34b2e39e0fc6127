#pragma once

#include "platform/services/consent/DebugGeography.h"

#include <string>
#include <vector>

namespace tv::services {

// Debug settings of a consent request: a forced region and the devices that get test forms.
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

} // namespace tv::services
