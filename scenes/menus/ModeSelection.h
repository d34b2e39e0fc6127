#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The mode screen: the open-world mode, on to the garage or straight into the driving scene, the coin
// balance, and the store and settings panels.
void BuildModeSelection(core::Engine& engine);

} // namespace tv::scenes
