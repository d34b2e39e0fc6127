#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tv::ui {
class PointerHold;
}

namespace tv::app {

// The on-screen touch buttons a driver holds, found by name and kept between frames; a button is found again
// only once it is gone or switched off. The driver presses them every frame.
class TouchButtons {
public:
    // Presses or releases the named touch button; nothing when it is missing or already so.
    void Hold(std::string_view name, bool held);

private:
    ui::PointerHold* find(std::string_view name);

    std::map<std::string, core::Ref<ui::PointerHold>, std::less<>> kept_;
};

} // namespace tv::app
