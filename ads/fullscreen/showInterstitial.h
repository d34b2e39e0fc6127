#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// On a panel: each time the panel comes up, ask for the wait-and-show interstitial and request a fresh one.
class showInterstitial : public core::Behaviour {
public:
    void OnEnable() override;
};

} // namespace tv
