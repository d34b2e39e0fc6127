/*
 * Builds the numbered key names, reads and writes colours through ArrayPrefs, and clears the kit's
 * keys from the preference store.
 */
#include "racingkit/KitPrefs.h"

#include "platform/packages/ArrayPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

namespace tv {

using prefs::PlayerPrefs;

std::string KitPrefs::Indexed(std::string_view key, int number) {
    // No separator and no padding: "BestTime" with 3 gives "BestTime3".
    return std::string(key) + std::to_string(number);
}

core::Color KitPrefs::GetColor(std::string_view key) {
    const std::vector<float> values = packages::ArrayPrefs::GetFloatArray(key);
    // Checked before indexing, since a key that was never written may yield a short or empty
    // array.
    if (values.size() < 4) {
        return core::Color::clear();
    }
    return {values[0], values[1], values[2], values[3]};
}

void KitPrefs::SetColor(std::string_view key, core::Color color) {
    packages::ArrayPrefs::SetColor(key, color);
}

void KitPrefs::DeleteAll(int levelCount, int vehicleCount) {
    for (std::string_view key :
         {kControlMode, kSensitivity, kVibrationActive, kAudioActive, kMusicActive, kQualitySettings,
          kCurrentLevelNumber, kCurrentLevelUnlocked, kCurrentVehicle, kGameScore}) {
        PlayerPrefs::DeleteKey(key);
    }
    // Levels run from 1 up to and including levelCount, while vehicles below run from 0 to
    // vehicleCount - 1; a count of 0 skips its loop.
    for (int level = 1; level <= levelCount; ++level) {
        PlayerPrefs::DeleteKey(Indexed(kBestTime, level));
        PlayerPrefs::DeleteKey(Indexed(kLevelStar, level));
    }
    for (int vehicle = 0; vehicle < vehicleCount; ++vehicle) {
        PlayerPrefs::DeleteKey(Indexed(kBoughtVehicle, vehicle));
        PlayerPrefs::DeleteKey(Indexed(kVehicleWheelsColor, vehicle));
        PlayerPrefs::DeleteKey(Indexed(kVehicleSmokeColor, vehicle));
    }
}

} // namespace tv
