#pragma once

#include "platform/core/math/Color.h"

#include <string_view>
#include <vector>

namespace tv::packages {

// Stores lists of floats, and colours as the four floats r, g, b, a, under one preference key each, on top
// of the running engine's preference store. The value is kept as text ("0.5;1;0.25;1") with enough digits
// that every float reads back exactly.
class ArrayPrefs {
public:
    // A list with a value that is not a number is refused with an error and nothing is written.
    static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
    static bool SetColor(std::string_view key, core::Color color);
    // The stored list; empty for a missing key, and for a value that is not such a list (with a warning).
    static std::vector<float> GetFloatArray(std::string_view key);
};

} // namespace tv::packages
