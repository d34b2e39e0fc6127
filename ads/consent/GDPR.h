#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/time/Routine.h"
#include "platform/services/consent/ConsentForm.h"
#include "platform/services/consent/FormError.h"

#include <memory>
#include <optional>

namespace tv {

// Asks the ad network's consent module, once per start of its scene, whether the player must consent, and
// shows the module's form for as long as consent is still required. Nothing waits for it: the ad manager
// keeps its own schedule.
class GDPR : public core::Behaviour {
public:
    // The last form loaded.
    std::shared_ptr<services::ConsentForm> _consentForm;

    void Start() override;

    void OnConsentInfoUpdated(std::optional<services::FormError> error);
    void OnLoadConsentForm(std::shared_ptr<services::ConsentForm> consentForm,
                           std::optional<services::FormError> error);
    void OnShowForm(std::optional<services::FormError> error);
    void LoadConsentForm();

private:
    core::Routine loadNextFrame();
};

} // namespace tv
