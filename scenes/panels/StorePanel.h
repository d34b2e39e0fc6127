#pragma once

#include "frontend/store/StoreScene.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

namespace tv::scenes {

// The store panel shared by the menus: three tabs, the six rewarded-video offers with their progress texts
// and the congratulation panel. It starts hidden; its owner binds the buttons that open and close it.
class StorePanel {
public:
    static StoreScene& Build(core::Engine& engine, core::GameObject& parent);
};

} // namespace tv::scenes
