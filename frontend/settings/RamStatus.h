#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// Picks a quality level and shadows from the device's memory when its scene starts.
class RamStatus : public core::Behaviour {
public:
    static constexpr int kMediumDeviceMemory = 6144;
    static constexpr int kLowerDeviceMemory = 3072;

    // Megabytes.
    int deviceMem = 0;
    int deviceMemNeededForMediumDevices = kMediumDeviceMemory;
    int deviceMemNeededForLowerDevices = kLowerDeviceMemory;

    void Awake() override;
    void Start() override;

    void callMethod();
    int returnMem() const;
};

} // namespace tv
