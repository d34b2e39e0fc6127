/*
 * Builds the settings dialog with the Settings component on its root object and returns that
 * component, through which the caller reaches the panel. One loop makes a controls button and a
 * quality button per choice, binds both to the component and stores their tick marks in its
 * arrays.
 */
#include "scenes/panels/SettingsPanel.h"

#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"

#include <string>

namespace tv::scenes {
namespace {

// The tick on the chosen button sits in its top-left corner, clear of the button's caption.
constexpr glm::vec2 kMarkAt{-92.0f, 24.0f};
constexpr glm::vec2 kMarkSize{24.0f, 24.0f};

} // namespace

Settings& SettingsPanel::Build(core::Engine& engine, core::GameObject& parent) {
    core::GameObject& panel = SceneKit::Dialog(engine, "SettingsPanel", parent, {0, 0}, {900, 560});
    auto& settings = panel.AddComponent<Settings>();
    SceneKit::Text(engine, "SettingsTitle", panel, "Settings", {0, 230});
    for (int choice = 1; choice <= 3; ++choice) {
        const std::string n = std::to_string(choice);
        // Three columns, at x = -260, 0 and 260 for choices 1, 2 and 3.
        const float x = -260.0f + 260.0f * static_cast<float>(choice - 1);
        auto& controls = SceneKit::Button(engine, "ControlsButton" + n, panel, {x, 100});
        controls.onClick.AddListener(ui::Bind(settings, &Settings::controlsSetup, choice));
        // Choices count from 1 and the array from 0, so choice 3 is stored at index 2. The mark is
        // a child of its button and is placed relative to it.
        settings.ControlsSettings[static_cast<std::size_t>(choice - 1)] =
            &SceneKit::Image(engine, "ControlsMark" + n, controls.gameObject(), "tick", kMarkAt, kMarkSize)
                 .gameObject();
        auto& quality = SceneKit::Button(engine, "QualityButton" + n, panel, {x, -60});
        quality.onClick.AddListener(ui::Bind(settings, &Settings::qualitySetup, choice));
        settings.QualitySetting[static_cast<std::size_t>(choice - 1)] =
            &SceneKit::Image(engine, "QualityMark" + n, quality.gameObject(), "tick", kMarkAt, kMarkSize)
                 .gameObject();
    }
    SceneKit::Button(engine, "SettingsDefaultButton", panel, {-200, -200})
        .onClick.AddListener(ui::Bind(settings, &Settings::SetDefault));
    panel.SetActive(false);
    return settings;
}

} // namespace tv::scenes
