#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"

namespace tv::ui {

// Base of the widgets that draw something (texts, images): a colour, and whether the pointer can land on it.
// A disabled graphic is not drawn and takes no pointer.
class Graphic : public core::Behaviour {
public:
    core::Color color = core::Color::white();
    bool raycastTarget = true;

    // Whether a pointer aimed at this graphic reaches it.
    bool takesPointer() const { return enabled() && raycastTarget; }
};

} // namespace tv::ui
