#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tv::core {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. Safe to call from any thread; lines go to one replaceable sink.
class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink and returns the previous one; an empty sink restores the default (stderr).
    static Sink SetSink(Sink sink);
};

const char* ToString(LogLevel level);

} // namespace tv::core
