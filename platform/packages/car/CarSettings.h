#pragma once

#include "platform/packages/car/CarBehaviourPreset.h"
#include "platform/packages/car/OnScreenControlType.h"

#include <vector>

namespace tv::packages {

// The car package's settings asset: one per process, shared by every car. It holds the list of behaviour
// presets and the index of the chosen one (cars take it on UpdateBehaviour), and the global on-screen
// control type that the settings screen chooses.
//
// The presets as shipped, by index:
//   0 "Drift"       loose rear, strong counter-steer and slide assist
//   1 "Sport Drift" a slide-friendly road car
//   2 "Street"      soft and forgiving
//   3 "Sport"       firm and quick to steer
//   4 "Loose"       low grip all round
//   5 "Race"        full grip, calm at speed (the default)
class CarSettings {
public:
    static constexpr int kDefaultBehaviourType = 5;

    // The process-wide asset.
    static CarSettings& Instance();
    // Back to the shipped presets, behaviour type and control type; for tests.
    static void ResetForTests();

    std::vector<CarBehaviourPreset> behaviourTypes = DefaultPresets();
    OnScreenControlType onScreenControlType = OnScreenControlType::TouchButtons;

    int behaviourType() const { return behaviourType_; }
    // Chooses a preset by index. An index outside the list is refused with an error in the log and the
    // choice stays as it was; returns whether it was taken.
    bool SetBehaviourType(int index);
    // The chosen preset, or null when the list no longer holds the chosen index.
    const CarBehaviourPreset* currentBehaviour() const;

    static std::vector<CarBehaviourPreset> DefaultPresets();

private:
    int behaviourType_ = kDefaultBehaviourType;
};

} // namespace tv::packages
