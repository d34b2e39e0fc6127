#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <vector>

namespace tv {

// Shows the model of the car chosen in the menus (GameConstants::activeCar) in a cut-scene, or the first
// model when that car is locked or its number is out of range. Scene reference: `cars`, index = car
// number - 1.
class CutSceneStart : public core::Behaviour {
public:
    std::vector<core::Ref<core::GameObject>> cars;

    void Start() override;
    void carSelected();
};

} // namespace tv
