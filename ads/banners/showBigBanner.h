#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// On a panel: each time the panel comes up, show the medium rectangle at the bottom left, and first ask for
// an interstitial when enableWithAD is set. Its buttons hide the medium rectangle or ask for an interstitial.
class showBigBanner : public core::Behaviour {
public:
    bool enableWithAD = false;

    void OnEnable() override;
    void hideBigBanner();
    void showInterstitial();
};

} // namespace tv
