#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tv::core {

// "{0}"-style formatting with the number patterns the game's texts use: custom patterns of '0' and '#' digit
// places with ',' grouping and '.' decimals ("{0:#,###0}", "{1:00}"), and the standard letters F, N and D
// with a precision ("{0:F1}"). Numbers round half away from zero.
class TextFormat {
public:
    // A float stays a float, so "{0}" shows its own shortest form (0.1) rather than its double expansion.
    using Arg = std::variant<std::int64_t, float, double, std::string>;

    struct Value {
        Arg arg;
        Value(int v) : arg(static_cast<std::int64_t>(v)) {}
        Value(long v) : arg(static_cast<std::int64_t>(v)) {}
        Value(long long v) : arg(static_cast<std::int64_t>(v)) {}
        Value(unsigned v) : arg(static_cast<std::int64_t>(v)) {}
        Value(float v) : arg(v) {}
        Value(double v) : arg(v) {}
        Value(const char* v) : arg(std::string(v)) {}
        Value(std::string v) : arg(std::move(v)) {}
        Value(std::string_view v) : arg(std::string(v)) {}
    };

    // A placeholder naming a missing argument, or a broken brace, is written out as it stands and logged.
    static std::string Format(std::string_view pattern, std::initializer_list<Value> args);
    static std::string FormatNumber(double value, std::string_view numberFormat);
    static std::string FormatNumber(std::int64_t value, std::string_view numberFormat);
    static std::string FormatNumber(float value, std::string_view numberFormat);

private:
    static std::string FormatArg(const Arg& arg, std::string_view numberFormat);
    static std::string Custom(double value, std::string_view numberFormat);
    static std::string Standard(double value, char letter, int precision);
};

} // namespace tv::core
