/*
 * Turns a list of floats into text joined by semicolons, keeps it as one string preference and
 * parses it back on reading. Infinities and NaN are refused in both directions, so what gets
 * written can be read again. A colour takes the same road as a list of four.
 */
#include "platform/packages/ArrayPrefs.h"

#include "platform/core/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tv::packages {
namespace {

constexpr char kSeparator = ';';

std::string Encode(const std::vector<float>& values) {
    std::string text;
    std::array<char, 32> buffer{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += kSeparator;
        }
        // The shortest text that reads back as the same float.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), values[i]);
        text.append(buffer.data(), result.ptr);
    }
    return text;
}

// Appends to `out` as it goes, so a failure halfway leaves the numbers read so far; empty text is
// a valid empty list.
bool Decode(std::string_view text, std::vector<float>& out) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        float value = 0.0f;
        const auto result = std::from_chars(at, end, value);
        if (result.ec != std::errc() || !std::isfinite(value)) {
            return false;
        }
        out.push_back(value);
        at = result.ptr;
        // Steps over the separator while testing it: in "1;2" `at` then stands on the 2, while "1
        // 2" fails on the space.
        if (at < end && *at++ != kSeparator) {
            return false;
        }
        // Without this "1;" would pass as a list of one, since the loop ends once the text is used
        // up.
        if (at == end && text.back() == kSeparator) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ArrayPrefs::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) {
        core::Debug::LogError("ArrayPrefs: " + std::string(key) + " not written, a value is not a number");
        return false;
    }
    prefs::PlayerPrefs::SetString(key, Encode(values));
    return true;
}

bool ArrayPrefs::SetColor(std::string_view key, core::Color color) {
    return SetFloatArray(key, {color.r, color.g, color.b, color.a});
}

std::vector<float> ArrayPrefs::GetFloatArray(std::string_view key) {
    std::vector<float> values;
    if (!prefs::PlayerPrefs::HasKey(key)) {
        return values;
    }
    if (!Decode(prefs::PlayerPrefs::GetString(key), values)) {
        core::Debug::LogWarning("ArrayPrefs: " + std::string(key) + " does not hold a list of numbers");
        // Drops the numbers Decode appended before it met the bad part.
        values.clear();
    }
    return values;
}

} // namespace tv::packages
