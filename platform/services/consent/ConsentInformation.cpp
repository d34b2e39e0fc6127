/*
 * Static front for the consent service of whichever engine is current at the call. It stores
 * nothing, so the status and form availability read here are those left by the service's latest
 * answered request.
 */
#include "platform/services/consent/ConsentInformation.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/consent/ConsentService.h"

namespace tv::services {

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<FormError>)> onUpdated) {
    core::Engine::current().system<ConsentService>().Update(parameters, std::move(onUpdated));
}

services::ConsentStatus ConsentInformation::ConsentStatus() {
    return core::Engine::current().system<ConsentService>().status();
}

bool ConsentInformation::IsConsentFormAvailable() {
    return core::Engine::current().system<ConsentService>().formAvailable();
}

} // namespace tv::services
