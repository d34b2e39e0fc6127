#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv::ui {

class Graphic;

// Base of the widgets the player operates (buttons, toggles, sliders): the interactable switch and the
// graphic on the same object that catches the pointer.
class Selectable : public core::Behaviour {
public:
    bool interactable = true;

    // The graphic on the same object that takes the pointer for this widget, or null when it has none.
    Graphic* targetGraphic() const;
};

} // namespace tv::ui
