#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv {

// Opens the star-rating prompt while the player has not rated. The first one to start before a rating
// lives across scene loads; later copies remove themselves.
class rateUsManager : public core::Behaviour {
public:
    // The live holder; empty until one registers.
    static inline core::Ref<rateUsManager> instance;

    core::Ref<core::GameObject> rateUsObject;

    void Start() override;

    // Shows the prompt in slow motion with the sound off, unless the player has rated.
    void activeRateUs();
};

} // namespace tv
