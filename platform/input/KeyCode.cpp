/*
 * Looks up a key's printable name in a table that runs parallel to the enumeration, so a change to
 * the order of one must be made in the other.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace tv::input {
namespace {

// In the order of the enumeration.
constexpr std::array kNames = {
    "None",      "Backspace", "Tab",        "Return",      "Escape",
    "Space",     "Delete",    "UpArrow",    "DownArrow",   "RightArrow",
    "LeftArrow", "Insert",    "Home",       "End",         "PageUp",
    "PageDown",  "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",  "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",    "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",    "Alpha9",    "A",          "B",           "C",
    "D",         "E",         "F",          "G",           "H",
    "I",         "J",         "K",          "L",           "M",
    "N",         "O",         "P",          "Q",           "R",
    "S",         "T",         "U",          "V",           "W",
    "X",         "Y",         "Z",
};
// A missing or extra name stops the build, but two swapped names would still pass.
static_assert(kNames.size() == kKeyCodeCount, "one name per key code");

} // namespace

const char* ToString(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // A negative value wraps to a huge index, so it gives "Unknown" too.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

} // namespace tv::input
