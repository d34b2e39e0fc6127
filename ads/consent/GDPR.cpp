#include "ads/consent/GDPR.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/Ref.h"
#include "platform/services/consent/ConsentInformation.h"
#include "platform/services/consent/ConsentRequestParameters.h"

namespace tv {

using services::ConsentForm;
using services::ConsentInformation;
using services::FormError;

void GDPR::Start() {
    // The request is made as for a player in the European Economic Area, with no test devices.
    services::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.geography = services::DebugGeography::EEA;
    ConsentInformation::Update(request, core::WhileAlive(this, &GDPR::OnConsentInfoUpdated));
}

void GDPR::OnConsentInfoUpdated(std::optional<FormError> error) {
    if (error) {
        core::Debug::LogError(error->ToString());
        return;
    }
    if (ConsentInformation::IsConsentFormAvailable()) {
        LoadConsentForm();
    }
}

void GDPR::LoadConsentForm() {
    ConsentForm::Load(core::WhileAlive(this, &GDPR::OnLoadConsentForm));
}

void GDPR::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm, std::optional<FormError> error) {
    if (error) {
        core::Debug::LogError(error->ToString());
        return;
    }
    _consentForm = std::move(consentForm);
    if (_consentForm && ConsentInformation::ConsentStatus() == services::ConsentStatus::Required) {
        _consentForm->Show(core::WhileAlive(this, &GDPR::OnShowForm));
    }
}

void GDPR::OnShowForm(std::optional<FormError> error) {
    if (error) {
        core::Debug::LogError(error->ToString());
        return;
    }
    // The next load waits a frame: a form that answered at once would otherwise nest show, dismiss and load
    // inside one another for as long as the player keeps dismissing it.
    StartCoroutine(loadNextFrame());
}

core::Routine GDPR::loadNextFrame() {
    co_await core::WaitForNextFrame{};
    LoadConsentForm();
}

} // namespace tv
