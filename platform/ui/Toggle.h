#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace tv::ui {

// An on/off switch. Setting the state from code tells the listeners when the state changes, as the player's
// tap does; scene builders set the starting state with SetIsOnWithoutNotify.
class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

private:
    bool isOn_ = false;
};

} // namespace tv::ui
