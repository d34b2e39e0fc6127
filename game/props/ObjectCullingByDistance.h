#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

#include <vector>

namespace tv {

class GamePlayManager;

// Switches a list of scene objects on or off together. Scene references: `objectsToCull`; `gpm`, `player`
// and `cullDistance` are carried for the scene but nothing here reads them.
class ObjectCullingByDistance : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    std::vector<core::Ref<core::GameObject>> objectsToCull;
    core::Ref<core::Transform> player;
    float cullDistance = 50.0f;

    // Every listed object active when `val` is true, inactive when false, in list order; objects that are
    // gone are skipped.
    void CarOff(bool val);
};

} // namespace tv
