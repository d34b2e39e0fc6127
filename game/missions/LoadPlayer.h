#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <vector>

namespace tv {

// Inside a finish cut-scene: shows the model of the car the player drives (GameConstants::activeCarTEMP)
// among one model per car number. Scene reference: `objectToLoad`, index = car number - 1.
class LoadPlayer : public core::Behaviour {
public:
    std::vector<core::Ref<core::GameObject>> objectToLoad;

    void Start() override;
    // A car number outside the list shows the first model, so the cut-scene never plays empty.
    void loadObject();
};

} // namespace tv
