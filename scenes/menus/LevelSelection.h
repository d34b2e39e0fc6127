#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The level list: ten level buttons, each locked under its lock mark until the current mode's unlocked
// level reaches it, the loading overlay, a store panel and the ways on to the other screens.
void BuildLevelSelection(core::Engine& engine);

} // namespace tv::scenes
