#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace tv::ui {

// A push button: its bound calls run, in order, when a click lands on it (see Interaction.h). Calling
// onClick.Invoke() directly runs them without the checks a click makes, as a keyboard shortcut does.
class Button final : public Selectable {
public:
    Event<> onClick;
};

} // namespace tv::ui
