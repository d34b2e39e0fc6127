#pragma once

namespace tv {

// Who drives a kit car: the player's input, or its path follower's autopilot values.
enum class VehicleMode { Player = 0, AICar = 1 };

} // namespace tv
