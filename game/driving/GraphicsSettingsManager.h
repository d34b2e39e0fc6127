#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv {

// Picks the driving scene's quality level, shadows and camera far clips from the device's memory, so a
// phone with little memory is not asked to draw what it can't.
class GraphicsSettingsManager : public core::Behaviour {
public:
    // Cameras whose far clip follows the memory tier.
    core::Ref<core::GameObject> cam1;
    core::Ref<core::GameObject> cam2;

    // Offers startGRAPHICS to the settings panel through the state layer's hook.
    void Awake() override;
    void Start() override;

    // Applies the memory tier; the settings panel calls it after every quality choice so the tier has the
    // last word in the driving scene.
    void startGRAPHICS();
};

} // namespace tv
