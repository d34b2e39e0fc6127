/*
 * Builds text from a pattern with numbered placeholders and formats the numbers in it. Format
 * scans the pattern once from left to right, and FormatArg sends each argument to the overload for
 * its type. Numbers with a format end up in the double overload, which chooses between Standard
 * and Custom, and both get their rounded digits from Split. No state is kept between calls.
 */
#include "platform/core/text/TextFormat.h"

#include "platform/core/engine/Debug.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace tv::core {
namespace {

constexpr char kGroupSeparator = ',';
constexpr char kDecimalPoint = '.';

// Half away from zero at `decimals` places, then the digits of the integer and fraction parts.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Rounds the value as a scaled whole number and then cuts its digit string, so a carry reaches the
// whole part by itself: 1.25 at one place becomes 13, then "1" and "3". `decimals` must not be
// negative.
Digits Split(double value, int decimals) {
    Digits out;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale);
    // A value that rounds to zero loses its sign: -0.004 at two places shows as 0.00.
    out.negative = value < 0.0 && rounded != 0.0;
    // A finite double has at most 309 digits before the point, and none are written after it.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 0);
    std::string all(buffer, result.ptr);
    // Pads so that at least one whole digit remains: 0.05 at two places gives "5", padded to
    // "005", then cut into "0" and "05".
    if (static_cast<int>(all.size()) <= decimals) {
        all.insert(0, static_cast<std::size_t>(decimals - static_cast<int>(all.size()) + 1), '0');
    }
    out.whole = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    out.fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    return out;
}

// Expects digits without a sign. A separator follows a digit when a multiple of three digits is
// still to come, so "1234567" becomes "1,234,567".
std::string Group(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += whole[i];
        const std::size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0) {
            out += kGroupSeparator;
        }
    }
    return out;
}

bool IsPlace(char c) {
    return c == '0' || c == '#';
}

} // namespace

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<Value> args) {
    std::vector<const Arg*> list;
    for (const Value& v : args) {
        // The pointers refer to the caller's argument list, which outlives this call, so no
        // strings are copied.
        list.push_back(&v.arg);
    }
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, or "{{" would be read as the start of
        // one.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        // A single '}' outside a placeholder also lands here and is copied as it stands.
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        const std::string_view inside =
            close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
        // "{1:00}" splits into index text "1" and number format "00"; without a colon the whole
        // inside is the index.
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The parse must use up the whole index text, so "1a" is refused, as is index 2 when two
        // arguments were given.
        const bool valid = close != std::string_view::npos && !indexText.empty() &&
                           parsed.ec == std::errc{} && parsed.ptr == indexText.data() + indexText.size() &&
                           index < list.size();
        if (!valid) {
            Debug::LogError("Text format '" + std::string(pattern) + "' has a placeholder with no argument");
            out +=
                pattern.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i + 1);
            // With no closing brace the rest of the pattern has just been copied, so the scan
            // ends.
            if (close == std::string_view::npos) {
                break;
            }
            i = close;
            continue;
        }
        const std::string_view numberFormat =
            colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
        out += FormatArg(*list[index], numberFormat);
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

std::string TextFormat::FormatArg(const Arg& arg, std::string_view numberFormat) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
        return *text;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&arg)) {
        return FormatNumber(*whole, numberFormat);
    }
    if (const auto* single = std::get_if<float>(&arg)) {
        return FormatNumber(*single, numberFormat);
    }
    return FormatNumber(std::get<double>(arg), numberFormat);
}

// Only the form without a number format works on the float itself; with one, or for NaN and
// infinity, the double overload takes over.
std::string TextFormat::FormatNumber(float value, std::string_view numberFormat) {
    if (numberFormat.empty() && std::isfinite(value)) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    return FormatNumber(static_cast<double>(value), numberFormat);
}

// With a number format the value goes through double, which holds whole numbers exactly up to 2^53
// in magnitude.
std::string TextFormat::FormatNumber(std::int64_t value, std::string_view numberFormat) {
    if (numberFormat.empty()) {
        return std::to_string(value);
    }
    return FormatNumber(static_cast<double>(value), numberFormat);
}

std::string TextFormat::FormatNumber(double value, std::string_view numberFormat) {
    // Handled first, since the digit code below needs a finite value; the number format is ignored
    // here.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    if (numberFormat.empty()) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(numberFormat[0])));
    // The letter, in either case, must stand alone or be followed by a digit; other formats that
    // begin with it are read as custom patterns.
    if ((letter == 'F' || letter == 'N' || letter == 'D') &&
        (numberFormat.size() == 1 || std::isdigit(static_cast<unsigned char>(numberFormat[1])))) {
        // Stays -1 when no precision is given, and Standard then picks its default.
        int precision = -1;
        if (numberFormat.size() > 1) {
            std::from_chars(numberFormat.data() + 1, numberFormat.data() + numberFormat.size(), precision);
        }
        return Standard(value, letter, precision);
    }
    return Custom(value, numberFormat);
}

// For 'D' the precision is a minimum digit count that leaves out the sign: -7 with "D3" gives
// "-007". For 'F' and 'N' it is the number of decimals, two by default, so 1234.5 with "N" gives
// "1,234.50".
std::string TextFormat::Standard(double value, char letter, int precision) {
    if (letter == 'D') {
        Digits d = Split(value, 0);
        const int width = precision < 0 ? 0 : precision;
        if (static_cast<int>(d.whole.size()) < width) {
            d.whole.insert(0, static_cast<std::size_t>(width) - d.whole.size(), '0');
        }
        return (d.negative ? "-" : "") + d.whole;
    }
    const int decimals = precision < 0 ? 2 : precision;
    const Digits d = Split(value, decimals);
    std::string out = d.negative ? "-" : "";
    out += letter == 'N' ? Group(d.whole) : d.whole;
    if (decimals > 0) {
        out += kDecimalPoint;
        out += d.fraction;
    }
    return out;
}

// Text before the first digit place and after the last is kept as prefix and suffix. A pattern
// with no digit place is returned unchanged, without the value.
std::string TextFormat::Custom(double value, std::string_view numberFormat) {
    const std::size_t first = numberFormat.find_first_of("0#");
    if (first == std::string_view::npos) {
        return std::string(numberFormat);
    }
    const std::size_t last = numberFormat.find_last_of("0#");
    const std::string_view prefix = numberFormat.substr(0, first);
    const std::string_view body = numberFormat.substr(first, last - first + 1);
    const std::string_view suffix = numberFormat.substr(last + 1);

    const std::size_t point = body.find(kDecimalPoint);
    const std::string_view wholePart = body.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);

    // Places count towards the minimum from the first '0' on, even if they are '#': "#,##0" needs
    // one whole digit, "0##" three. A comma anywhere in the whole part turns grouping on.
    bool grouping = false;
    int minWhole = 0;
    bool seenZero = false;
    for (char c : wholePart) {
        if (c == kGroupSeparator) {
            grouping = true;
        } else if (c == '0') {
            seenZero = true;
        }
        if (seenZero && IsPlace(c)) {
            ++minWhole;
        }
    }
    int minFraction = 0;
    int maxFraction = 0;
    for (char c : fractionPart) {
        if (IsPlace(c)) {
            ++maxFraction;
            if (c == '0') {
                // The last '0' sets the minimum, so "0.0#" shows one or two decimals and "0.#0"
                // always two.
                minFraction = maxFraction;
            }
        }
    }

    Digits d = Split(value, maxFraction);
    // Without a required whole digit a lone zero is dropped: 0.5 with "#.##" gives ".5".
    if (d.whole == "0" && minWhole == 0) {
        d.whole.clear();
    }
    if (static_cast<int>(d.whole.size()) < minWhole) {
        d.whole.insert(0, static_cast<std::size_t>(minWhole) - d.whole.size(), '0');
    }
    // Split filled every allowed place; zeros past the minimum go again, so 1.5 with "0.0##" is
    // cut from "500" to "5".
    while (static_cast<int>(d.fraction.size()) > minFraction && !d.fraction.empty() &&
           d.fraction.back() == '0') {
        d.fraction.pop_back();
    }
    std::string out(prefix);
    // The sign follows the prefix, right before the digits.
    if (d.negative) {
        out += '-';
    }
    // Grouping comes after the padding, so added zeros are grouped too: 5 with "0,000" gives
    // "0,005".
    out += grouping ? Group(d.whole) : d.whole;
    if (!d.fraction.empty()) {
        out += kDecimalPoint;
        out += d.fraction;
    }
    out += suffix;
    return out;
}

} // namespace tv::core
