/*
 * Looks up the keys for a drive action in a fixed table and copies them into a KeyBinding added to
 * the button's object.
 */
#include "platform/ui/KeyBinding.h"

#include "platform/core/objects/GameObject.h"
#include "platform/ui/PointerHold.h"

#include <array>

namespace tv::ui {
namespace {

using input::KeyCode;

struct DriveKeys {
    KeyCode key;
    KeyCode alternative;
    bool tapOnRelease;
};

// Indexed by KeyBinding::Drive.
constexpr std::array<DriveKeys, 6> kDriveKeys{{
    {KeyCode::UpArrow, KeyCode::W, false},
    {KeyCode::DownArrow, KeyCode::S, false},
    {KeyCode::LeftArrow, KeyCode::A, false},
    {KeyCode::RightArrow, KeyCode::D, false},
    {KeyCode::Space, KeyCode::None, false},
    {KeyCode::N, KeyCode::None, true},
}};

} // namespace

KeyBinding& KeyBinding::Add(PointerHold& button, Drive which) {
    // The enum value is the index, unchecked, so rows must follow the order of Drive and a new
    // action needs its own row. Nitro is 5, which gives N, no alternative and tapOnRelease true.
    const DriveKeys& keys = kDriveKeys[static_cast<std::size_t>(which)];
    auto& binding = button.gameObject().AddComponent<KeyBinding>();
    binding.key = keys.key;
    binding.alternative = keys.alternative;
    binding.tapOnRelease = keys.tapOnRelease;
    return binding;
}

} // namespace tv::ui
