#pragma once

namespace tv {

// The player's input in a kit race: keyboard axes, or the on-screen controls (buttons or tilt).
enum class ControlMode { Simple = 1, Mobile = 2 };

} // namespace tv
