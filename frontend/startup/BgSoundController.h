#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv {

// Keeps exactly one background-sound object alive across scene loads: the first survives, later copies
// remove themselves.
class BgSoundController : public core::Behaviour {
public:
    static BgSoundController* Instance() { return instance.get(); }

    void Awake() override;

private:
    static core::Ref<BgSoundController> instance;
};

} // namespace tv
