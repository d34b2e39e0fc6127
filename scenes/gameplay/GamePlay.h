#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The open-world driving scene: walk to a car, get in, drive, drift and take the timed missions.
void BuildGamePlay(core::Engine& engine);

} // namespace tv::scenes
