#pragma once

#include "platform/core/Engine.h"

namespace tv::scenes {

// The first scene of the build: the start-up screen with its bar, and the background-sound holder.
void BuildStartUp(core::Engine& engine);

} // namespace tv::scenes
