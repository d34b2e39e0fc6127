#pragma once

#include "platform/core/scenes/SceneRegistry.h"

namespace tv::scenes {

// The game's scenes in build order: build index 0 is the start-up screen.
class SceneTable {
public:
    static void RegisterAll(core::SceneRegistry& registry);
};

} // namespace tv::scenes
