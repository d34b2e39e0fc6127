#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/consent/ConsentRequestParameters.h"
#include "platform/services/consent/ConsentStatus.h"
#include "platform/services/consent/FormError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::services {

// The first ad network's consent module, simulated. An information update finds out whether the player
// must consent (in the European Economic Area, real or forced by the debug geography, until consent is
// obtained); the form is then loaded and shown. Every call answers on the main thread after LateUpdate, a
// settable number of frames later, or inside the call itself at 0 frames, as the module may when it has the
// answer at hand. The device's region, form availability, injected errors
// and how often the player dismisses the form before consenting are settable. Main thread only; get it with
// engine.system<ConsentService>().
class ConsentService final : public core::EngineSystem {
public:
    explicit ConsentService(core::Engine& engine);

    // Settings of the simulated device and player.
    bool deviceInEea = false;
    bool formOffered = true;
    std::optional<FormError> updateError;
    std::optional<FormError> loadError;
    std::optional<FormError> showError;
    int dismissalsBeforeConsent = 0;
    int latencyFrames = 1;

    void Update(const ConsentRequestParameters& parameters,
                std::function<void(std::optional<FormError>)> done);
    void LoadForm(std::function<void(std::optional<FormError>)> done);
    void ShowForm(std::function<void(std::optional<FormError>)> done);

    ConsentStatus status() const { return status_; }
    bool formAvailable() const { return formAvailable_; }
    int updateCount() const { return updates_; }
    int loadCount() const { return loads_; }
    int showCount() const { return shows_; }
    const ConsentRequestParameters& lastParameters() const { return lastParameters_; }

    void AfterLateUpdate() override;

private:
    struct Answer {
        std::uint64_t frame;
        std::function<void()> call;
    };
    void answer(std::function<void()> call);

    core::Engine& engine_;
    std::vector<Answer> answers_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool consentGiven_ = false;
    int updates_ = 0;
    int loads_ = 0;
    int shows_ = 0;
    ConsentRequestParameters lastParameters_;
};

} // namespace tv::services
