#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The kit's second race level: a rounded rectangle with four tighter bends.
void BuildKitRace2(core::Engine& engine);

} // namespace tv::scenes
