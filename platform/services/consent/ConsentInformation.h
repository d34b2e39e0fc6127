#pragma once

#include "platform/services/consent/ConsentRequestParameters.h"
#include "platform/services/consent/ConsentStatus.h"
#include "platform/services/consent/FormError.h"

#include <functional>
#include <optional>

namespace tv::services {

// The consent module's information, on the running engine's consent service.
class ConsentInformation {
public:
    ConsentInformation() = delete;

    // The callback runs on the main thread in a later frame; an error means nothing was learnt.
    static void Update(const ConsentRequestParameters& parameters,
                       std::function<void(std::optional<FormError>)> onUpdated);
    static services::ConsentStatus ConsentStatus();
    static bool IsConsentFormAvailable();
};

} // namespace tv::services
