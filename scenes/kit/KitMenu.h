#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The racing kit's menu: the camera orbiting the showroom vehicles, the main panel, the showroom with its
// colour pickers, the level list, the settings, the fade and the loading bar, every control bound.
void BuildKitMenu(core::Engine& engine);

} // namespace tv::scenes
