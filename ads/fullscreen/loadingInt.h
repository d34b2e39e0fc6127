#pragma once

#include "ads/manager/AdHandler.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/time/Routine.h"

namespace tv {

// The interstitial's wait overlay: switched on when an interstitial is ready, it covers the screen for half
// a second of real time and switches itself off; whenever it goes off, the interstitial is shown.
class loadingInt : public core::Behaviour {
public:
    static constexpr float kWaitSeconds = 0.5f;

    core::Ref<AdHandler> aDs;

    void OnEnable() override;
    void OnDisable() override;

private:
    core::Routine hideAfterWait();
};

} // namespace tv
