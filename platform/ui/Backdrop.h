#pragma once

#include "platform/core/objects/Component.h"

namespace tv::ui {

// Marks a panel that opens over a screen. While the panel is open the canvas layout spreads the panel's own
// graphic, its backdrop, over the whole screen and places the panel, with everything in it, in front of every
// element that is not such a panel itself: a touch anywhere lands on the panel or on its backdrop, never on a
// control of the screen behind, wherever in the scene the panel was built. The panel's children are laid out
// within its own rectangle, as any element's are.
class Backdrop final : public core::Component {};

} // namespace tv::ui
