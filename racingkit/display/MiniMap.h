#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv {

// Keeps the minimap's top-down camera over the player's car, turned with it.
class MiniMap : public core::Behaviour {
public:
    core::Ref<core::Transform> mapPlane; // its height sets the map's
    core::Ref<core::Transform> miniMapCamera;

    // How far above the map plane the map camera sits.
    static constexpr float kCameraHeight = 25.0f;

    void Update() override;
};

} // namespace tv
