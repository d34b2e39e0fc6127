#pragma once

#include "platform/core/engine/Engine.h"

namespace tv::scenes {

// The vehicle chooser: steps through the ten car numbers and hands the choice to the level list.
void BuildVehicleSelection(core::Engine& engine);

} // namespace tv::scenes
