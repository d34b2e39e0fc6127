#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// The interstitial reload watcher: when a caller has written the request "loadInterstitialAD" = 5, it asks
// the live ad manager for a fresh interstitial 3.3 s of scaled time later and clears the request.
class loadInterstitial : public core::Behaviour {
public:
    static constexpr float kReloadDelay = 3.3f;

    float count = 0.0f;
    // A reload has been issued; nothing reads it.
    bool intLoaded = false;

    void Update() override;

private:
    // The current request has been served: a 5 is ignored until another value has been seen.
    bool check = false;
};

} // namespace tv
