#pragma once

#include "frontend/settings/Settings.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

namespace tv::scenes {

// The settings panel shared by the menus and the driving scene's pause panel: a button and a mark for each
// control scheme and each quality choice, and a defaults button. It starts hidden; its owner binds the
// buttons that open and close it.
class SettingsPanel {
public:
    static Settings& Build(core::Engine& engine, core::GameObject& parent);
};

} // namespace tv::scenes
