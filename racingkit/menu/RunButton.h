#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace tv {

// A keyboard shortcut for the button on the same object: pressing `keyPress` runs the button's bound calls
// as a click would. With no key set it never fires.
class RunButton : public core::Behaviour {
public:
    input::KeyCode keyPress = input::KeyCode::None;

    void Update() override;
};

} // namespace tv
