#pragma once

#include "platform/core/math/Color.h"

#include <string>
#include <string_view>

namespace tv {

// The racing kit's own keys in the preference store, kept apart from the game's. The menu writes them; the
// race reads the control mode and the steering sensitivity. Keys with a number are the text followed by the
// number in decimal ("BoughtVehicle2"): vehicles count from 0, levels from 1 (level 0 is "BestTime1").
class KitPrefs {
public:
    static constexpr std::string_view kControlMode = "ControlMode";
    static constexpr std::string_view kSensitivity = "Sensitivity";
    static constexpr std::string_view kVibrationActive = "VibrationActive";
    static constexpr std::string_view kAudioActive = "AudioActive";
    static constexpr std::string_view kMusicActive = "MusicActive";
    static constexpr std::string_view kQualitySettings = "QualitySettings";
    static constexpr std::string_view kCurrentLevelNumber = "CurrentLevelNumber";
    static constexpr std::string_view kCurrentLevelUnlocked = "CurrentLevelUnlocked";
    static constexpr std::string_view kCurrentVehicle = "CurrentVehicle";
    static constexpr std::string_view kGameScore = "GameScore";
    static constexpr std::string_view kBestTime = "BestTime";
    static constexpr std::string_view kLevelStar = "LevelStar";
    static constexpr std::string_view kBoughtVehicle = "BoughtVehicle";
    static constexpr std::string_view kVehicleWheelsColor = "VehicleWheelsColor";
    static constexpr std::string_view kVehicleSmokeColor = "VehicleSmokeColor";

    // The two values of "ControlMode": on-screen buttons or tilt steering.
    static constexpr std::string_view kButtons = "Buttons";
    static constexpr std::string_view kAccel = "Accel";

    static std::string Indexed(std::string_view key, int number);

    // A colour stored as four floats under one key; fewer than four stored (or none) read as clear black.
    static core::Color GetColor(std::string_view key);
    static void SetColor(std::string_view key, core::Color color);

    // Deletes every key the kit keeps, for its first `levelCount` levels and `vehicleCount` vehicles, and
    // nothing else: the game's coins, cars and missions stay.
    static void DeleteAll(int levelCount, int vehicleCount);
};

} // namespace tv
