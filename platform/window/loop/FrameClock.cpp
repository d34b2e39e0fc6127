/*
 * Supplies the real-time clock, whose time counts from the call to Steady.
 */
#include "platform/window/loop/FrameClock.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>

namespace tv::window {

FrameClock FrameClock::Steady() {
    const auto start = std::chrono::steady_clock::now();
    // SDL_Delay takes whole milliseconds, so a wait of 0.0167 s is rounded to 17 ms.
    return FrameClock{
        [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); },
        [](double seconds) { SDL_Delay(static_cast<Uint32>(std::lround(seconds * 1000.0))); }};
}

} // namespace tv::window
