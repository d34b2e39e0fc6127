#pragma once

#include <functional>

namespace tv::window {

// The clock the window's frames keep to: the time in seconds, and a wait of a number of seconds. The program
// reads the machine's steady clock and sleeps; a test hands in a clock whose wait moves its time on.
struct FrameClock {
    std::function<double()> now;
    std::function<void(double seconds)> wait;

    static FrameClock Steady();
};

} // namespace tv::window
