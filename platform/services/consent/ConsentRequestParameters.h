#pragma once

#include "platform/services/consent/ConsentDebugSettings.h"

namespace tv::services {

// What a consent information update asks with.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

} // namespace tv::services
