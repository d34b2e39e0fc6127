#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The kit's first race level: an oval with two long straights.
void BuildKitRace1(core::Engine& engine);

} // namespace tv::scenes
