/*
 * Keeps the shared preset list and the chosen index. The index is checked both when it is set and
 * when it is used, because the list is public and can shrink after a choice was accepted.
 */
#include "platform/packages/car/CarSettings.h"

#include "platform/core/engine/Debug.h"

#include <string>

namespace tv::packages {

CarSettings& CarSettings::Instance() {
    static CarSettings settings;
    return settings;
}

void CarSettings::ResetForTests() {
    // Assigns over the same object, so references to the asset stay valid, but pointers got from
    // currentBehaviour do not.
    Instance() = CarSettings{};
}

bool CarSettings::SetBehaviourType(int index) {
    if (index < 0 || index >= static_cast<int>(behaviourTypes.size())) {
        core::Debug::LogError("CarSettings: there is no behaviour preset " + std::to_string(index) + " (" +
                              std::to_string(behaviourTypes.size()) + " presets); keeping preset " +
                              std::to_string(behaviourType_));
        return false;
    }
    behaviourType_ = index;
    return true;
}

const CarBehaviourPreset* CarSettings::currentBehaviour() const {
    if (behaviourType_ < 0 || behaviourType_ >= static_cast<int>(behaviourTypes.size())) {
        return nullptr;
    }
    // Points into the list itself, so adding or removing presets can leave the pointer dangling;
    // fetch it again after such a change.
    return &behaviourTypes[static_cast<std::size_t>(behaviourType_)];
}

// A row's position is its preset index, so reordering rows changes what a chosen index means,
// including the default 5. Values are matched to the preset's fields by position.
std::vector<CarBehaviourPreset> CarSettings::DefaultPresets() {
    // name, front grip, rear grip, forward grip, hand-brake rear grip, steer angle, high-speed steer angle,
    // steer speed, counter-steer, drift assist, angular drag, torque factor
    return {
        {"Drift", 1.0f, 0.7f, 1.0f, 0.3f, 42.0f, 18.0f, 5.0f, 0.6f, 0.7f, 0.2f, 1.15f},
        {"Sport Drift", 1.0f, 0.8f, 1.0f, 0.35f, 40.0f, 15.0f, 4.5f, 0.4f, 0.5f, 0.3f, 1.1f},
        {"Street", 0.95f, 1.0f, 0.95f, 0.45f, 36.0f, 10.0f, 3.0f, 0.1f, 0.0f, 0.8f, 0.9f},
        {"Sport", 1.1f, 1.05f, 1.05f, 0.4f, 36.0f, 9.0f, 5.0f, 0.1f, 0.1f, 0.6f, 1.05f},
        {"Loose", 0.8f, 0.75f, 0.85f, 0.35f, 38.0f, 14.0f, 4.0f, 0.3f, 0.3f, 0.3f, 1.0f},
        {"Race", 1.15f, 1.15f, 1.1f, 0.45f, 34.0f, 8.0f, 4.5f, 0.05f, 0.0f, 0.9f, 1.1f},
    };
}

} // namespace tv::packages
