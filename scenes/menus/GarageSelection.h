#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The garage, reached as "GarageSelection" and as "CharacterSelection": the five cars on show with their
// statistics, the lock, price and unlock button of a locked car, rewarded coins, the completion and
// not-enough-coins panels, and the ways on to the level list, the driving scene and back to the menus.
void BuildGarageSelection(core::Engine& engine);

} // namespace tv::scenes
