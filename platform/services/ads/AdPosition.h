#pragma once

namespace tv::services {

// Where the first ad network places a banner or medium rectangle on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The position's name, for logs and call journals ("BottomLeft").
const char* ToString(AdPosition position);

} // namespace tv::services
