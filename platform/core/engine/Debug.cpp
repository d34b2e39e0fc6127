/*
 * Passes log lines of three levels through Write to one process-wide sink, with a mutex guarding
 * both its use and its replacement. The mutex and sink are function-local statics, so logging
 * works even while other files' globals are still being constructed.
 */
#include "platform/core/engine/Debug.h"

#include <cstdio>
#include <mutex>

namespace tv::core {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

void DefaultSink(LogLevel level, std::string_view message) {
    // Informational lines are the game's chatter; only problems reach stderr unless a sink is set.
    if (level == LogLevel::Info) {
        return;
    }
    // A string_view need not end in a null character, so the precision carries its length.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink = DefaultSink;
    return sink;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    // The lock is held while the sink runs, so a sink must not log: the mutex is not recursive.
    std::lock_guard lock(SinkMutex());
    CurrentSink()(level, message);
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

} // namespace tv::core
