#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "state/GraphicsChooserHook.h"

#include <array>

namespace tv {

// The settings panel: stores the player's control scheme and graphics quality, marks the chosen options and
// hands them to the car package and the engine.
class Settings : public core::Behaviour {
public:
    // The driving scene's graphics chooser, taken at start when the panel sits in the driving scene.
    GraphicsChooserHook::Apply graphicsChooser;
    // Marks of quality choices 1..3 and of control schemes 1..3.
    std::array<core::Ref<core::GameObject>, 3> QualitySetting;
    std::array<core::Ref<core::GameObject>, 3> ControlsSettings;

    void Start() override;

    // 1 touch buttons, 2 steering wheel, 3 tilt; other values do nothing.
    void controlsSetup(int val);
    // 1..3, low to high; other values do nothing.
    void qualitySetup(int val);
    void SetDefault();

    // Hands the stored control scheme to the car package, marking nothing: the driving scene does this as it
    // loads, so a scheme chosen in an earlier session steers from the first drive, before any settings panel
    // has opened. A stored value outside 1..3 leaves the control type as it was.
    static void ApplyStoredControls();
};

} // namespace tv
