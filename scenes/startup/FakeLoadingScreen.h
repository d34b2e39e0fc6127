#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The scene-change screen: two alternating backgrounds, the bar, and the component that loads the target.
void BuildFakeLoadingScreen(core::Engine& engine);

} // namespace tv::scenes
