/*
 * Sorts the device into one of three memory bands and applies that band's quality level and shadow
 * mode. The thresholds are set on awakening, then the start step reads the memory and makes the
 * choice.
 */
#include "frontend/settings/RamStatus.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/render/settings/SystemInfo.h"

#include <string>

namespace tv {

using render::QualitySettings;
using render::ShadowQuality;

void RamStatus::Awake() {
    // The thresholds are fixed whatever the scene holds.
    deviceMemNeededForMediumDevices = kMediumDeviceMemory;
    deviceMemNeededForLowerDevices = kLowerDeviceMemory;
    deviceMem = returnMem();
}

void RamStatus::Start() {
    callMethod();
}

void RamStatus::callMethod() {
    // Read again here, so a direct call doesn't depend on the value stored earlier.
    deviceMem = returnMem();
    const std::string amount = std::to_string(deviceMem);
    // Both bounds are exclusive: 4096 lands here, exactly 3072 falls to the low band and exactly
    // 6144 goes to the highest.
    if (deviceMem > deviceMemNeededForLowerDevices && deviceMem < deviceMemNeededForMediumDevices) {
        QualitySettings::SetQualityLevel(2, true);
        // Set after the level, so this explicit shadow choice is the last one made.
        QualitySettings::setShadows(ShadowQuality::Disable);
        core::Debug::Log("MediumSettings");
        core::Debug::Log("LessThanRequired RAM : " + amount);
    } else if (deviceMem >= deviceMemNeededForMediumDevices) {
        QualitySettings::SetQualityLevel(5, true);
        QualitySettings::setShadows(ShadowQuality::All);
        core::Debug::Log("HighestSettings");
        core::Debug::Log("MoreThanRequired RAM : " + amount);
    } else {
        QualitySettings::SetQualityLevel(0, true);
        QualitySettings::setShadows(ShadowQuality::Disable);
        core::Debug::Log("LowSettings");
        core::Debug::Log("LessThanRequired RAM : " + amount);
    }
}

int RamStatus::returnMem() const {
    return render::SystemInfo::systemMemorySize();
}

} // namespace tv
