#pragma once

#include <cstddef>

namespace tv::input {

// The keys the game and the racing kit read. Escape is also the phone's back key.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Z) + 1;

// The key's name as written above ("Escape", "LeftShift", "A"), for logs and the autoplay timeline.
const char* ToString(KeyCode key);

} // namespace tv::input
