/*
 * Works the racing kit's menu by pressing its on-screen buttons by name, then reports what came of
 * it from the preferences store and the texts on screen. Taps share one helper that records a miss
 * and pauses after a hit, so a false ends a sequence at once and leaves the menu as it stood.
 * Settings and showroom each open their own panel and close it at the end, while the erase waits
 * for the scene to change.
 */
#include "app/sights/KitSights.h"

#include "app/pilot/OnScreen.h"
#include "app/pilot/Pilot.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "racingkit/KitPrefs.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

namespace tv::app {
namespace {

using prefs::PlayerPrefs;

constexpr double kLook = 0.2;
// The showroom's vehicles past the one every player owns.
constexpr int kVehiclesForSale = 3;
constexpr float kSensitivityAt = 0.75f;

// The stored flags mark what is switched off: 1 reads as "off" and every other value as "on".
std::string OnOff(std::string_view offKey) {
    return PlayerPrefs::GetInt(offKey) == 1 ? "off" : "on";
}

} // namespace

// fail_ answers false by its contract, so callers can pass the result straight on. The pause after
// a hit gives the game time to react before the next tap or read.
bool KitSights::tap(const std::string& button) {
    if (!pilot_.Tap(button)) {
        return fail_(pilot_.missed());
    }
    pilot_.Wait(kLook);
    return true;
}

bool KitSights::Settings() {
    if (!tap("SettingsButton") || !tap("AccelModeToggle")) {
        return false;
    }
    note_(fmt::format("kit settings: control mode {}", PlayerPrefs::GetString(KitPrefs::kControlMode)));
    // The race is driven on the on-screen buttons: their toggle goes back on, which may take two taps.
    for (int taps = 0; taps < 2 && PlayerPrefs::GetString(KitPrefs::kControlMode) != KitPrefs::kButtons;
         ++taps) {
        // The stored mode is read again before each tap, so this runs zero, one or two times.
        // After two taps the method goes on whatever the mode is, and the note below shows it.
        if (!tap("ButtonModeToggle")) {
            return false;
        }
    }
    if (!tap("VibrateToggle") || !tap("AudioToggle") || !tap("MusicToggle")) {
        return false;
    }
    if (!pilot_.Slide("SensitivitySlider", kSensitivityAt)) {
        return fail_(pilot_.missed());
    }
    if (!tap("Quality2")) {
        return false;
    }
    note_(fmt::format("kit settings: control mode {}, vibration {}, sound {}, music {}, sensitivity {:.2f}, "
                      "quality {}",
                      PlayerPrefs::GetString(KitPrefs::kControlMode), OnOff(KitPrefs::kVibrationActive),
                      OnOff(KitPrefs::kAudioActive), OnOff(KitPrefs::kMusicActive),
                      PlayerPrefs::GetFloat(KitPrefs::kSensitivity),
                      PlayerPrefs::GetInt(KitPrefs::kQualitySettings)));
    return tap("CloseSettingsButton");
}

bool KitSights::Showroom() {
    if (!tap("GarageButton")) {
        return false;
    }
    for (const char* browse :
         {"NextVehicleButton", "NextVehicleButton", "PreviousVehicleButton", "PreviousVehicleButton"}) {
        if (!tap(browse)) {
            return false;
        }
        note_(fmt::format("showroom: {} ({})", TextOf("VehicleName"), TextOf("VehiclePrice")));
    }
    return buyAVehicle() && paint() && tap("GarageBackButton");
}

bool KitSights::buyAVehicle() {
    for (int next = 0; next < kVehiclesForSale; ++next) {
        if (!tap("NextVehicleButton")) {
            return false;
        }
        // The step on comes first, so the vehicle shown on entry is not tried before the next one.
        // A buy button that can't be pressed is taken to mean the vehicle is bought already.
        if (!pilot_.CanPress("BuyButton")) {
            continue;
        }
        const std::string name = TextOf("VehicleName");
        if (!tap("BuyButton")) {
            return false;
        }
        // Too few coins is an ordinary outcome, not a failure: once the notice is closed no
        // further vehicle is tried, and painting goes on with the one shown.
        if (Shown("EnoughMoneyPanel")) {
            note_(fmt::format("showroom: not enough coins for {}", name));
            return tap("CloseNoticeButton");
        }
        note_(fmt::format("showroom: {} bought; {} menu coins left", name,
                          PlayerPrefs::GetInt(KitPrefs::kGameScore)));
        return true;
    }
    note_("showroom: every vehicle is bought already");
    return true;
}

bool KitSights::paint() {
    if (!tap("WheelColorButton") || !tap("WheelSwatch3") || !tap("SmokeColorButton") ||
        !tap("SmokeSwatch4")) {
        return false;
    }
    note_(fmt::format("showroom: {} painted: red rims, blue smoke", TextOf("VehicleName")));
    if (!tap("RandomColorButton")) {
        return false;
    }
    note_("showroom: random colours");
    return tap("CloseColorsButton");
}

bool KitSights::Erase() {
    note_("erase the kit's store");
    if (!tap("EraseButton")) {
        return false;
    }
    const bool back = pilot_.RunUntil(
        [] { return core::SceneManager::GetActiveScene().name == SceneNames::kMainMenu; }, 20.0);
    if (!back) {
        return fail_("the game's main menu did not come after the erase");
    }
    // Only the entry with index 1 is looked up. Either finding goes into the note, and the answer
    // is true both ways.
    note_(PlayerPrefs::HasKey(KitPrefs::Indexed(KitPrefs::kBoughtVehicle, 1))
              ? "erased, back at the game's main menu; yet the store still holds the vehicle bought"
              : "erased: back at the game's main menu, and the store holds no vehicle bought");
    return true;
}

} // namespace tv::app
