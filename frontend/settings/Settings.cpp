/*
 * Turns a choice from 1 to 3 into a stored preference, a highlighted mark and a live setting.
 * Start replays the stored choices through the same methods the buttons use, so the panel and the
 * engine agree from the beginning. In a driving scene a quality change also runs the chooser hook,
 * after the engine settings are in place.
 */
#include "frontend/settings/Settings.h"

#include "platform/packages/car/CarSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/settings/QualitySettings.h"
#include "state/GameConstants.h"

#include <cstddef>

namespace tv {
namespace {

using packages::OnScreenControlType;
using render::QualitySettings;
using render::ShadowQuality;
using render::ShadowResolution;

// The engine settings that go with one quality choice; the level is the engine's index, not the
// player's number.
struct QualityChoice {
    int level;
    ShadowResolution resolution;
    ShadowQuality shadows;
};

// Position is the meaning here: choice n reads entry n-1, so reordering this table changes what
// stored preferences select.
constexpr std::array<OnScreenControlType, 3> kControls{
    OnScreenControlType::TouchButtons, OnScreenControlType::SteeringWheel, OnScreenControlType::Tilt};
// The lowest choice maps to level 4 on purpose: the project's quality list was tuned that way.
constexpr std::array<QualityChoice, 3> kQualities{{{4, ShadowResolution::Low, ShadowQuality::Disable},
                                                   {3, ShadowResolution::Medium, ShadowQuality::HardOnly},
                                                   {5, ShadowResolution::High, ShadowQuality::HardOnly}}};

bool inRange(int val) {
    return val >= 1 && val <= 3;
}

// Clears every mark before setting one, so two are never left on. `chosen` must be below 3, which
// callers ensure with `inRange`.
void mark(const std::array<core::Ref<core::GameObject>, 3>& marks, std::size_t chosen) {
    for (const auto& entry : marks) {
        core::SetActive(entry, false);
    }
    core::SetActive(marks[chosen], true);
}

} // namespace

void Settings::Start() {
    // Has to come before `qualitySetup`, which calls the hook at its end.
    if (GameConstants::isGP) {
        graphicsChooser = GraphicsChooserHook::Latest();
    }
    // With nothing stored yet, choice 1 is used and also written back as the stored value.
    controlsSetup(prefs::PlayerPrefs::GetInt(GameConstants::controlsSettings, 1));
    qualitySetup(prefs::PlayerPrefs::GetInt(GameConstants::qualtitysSettings, 1));
}

void Settings::controlsSetup(int val) {
    // Rejected before anything is stored or marked, so a bad number leaves the earlier choice
    // whole.
    if (!inRange(val)) {
        return;
    }
    const auto index = static_cast<std::size_t>(val - 1);
    prefs::PlayerPrefs::SetInt(GameConstants::controlsSettings, val);
    mark(ControlsSettings, index);
    packages::CarSettings::Instance().onScreenControlType = kControls[index];
}

void Settings::ApplyStoredControls() {
    const int val = prefs::PlayerPrefs::GetInt(GameConstants::controlsSettings, 1);
    if (inRange(val)) {
        packages::CarSettings::Instance().onScreenControlType = kControls[static_cast<std::size_t>(val - 1)];
    }
}

void Settings::qualitySetup(int val) {
    if (!inRange(val)) {
        return;
    }
    const auto index = static_cast<std::size_t>(val - 1);
    prefs::PlayerPrefs::SetInt(GameConstants::qualtitysSettings, val);
    mark(QualitySetting, index);
    // Choice 2 reads index 1, for example: level 3, medium resolution and hard shadows only.
    const QualityChoice& choice = kQualities[index];
    // The level goes first, then the resolution and shadows, so the table's own values are applied
    // last.
    QualitySettings::SetQualityLevel(choice.level, true);
    QualitySettings::setShadowResolution(choice.resolution);
    QualitySettings::setShadows(choice.shadows);
    // A driving scene without a chooser keeps the choice just made.
    if (GameConstants::isGP && graphicsChooser) {
        graphicsChooser();
    }
}

void Settings::SetDefault() {
    controlsSetup(1);
    qualitySetup(1);
}

} // namespace tv
