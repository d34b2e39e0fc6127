#pragma once

#include "platform/core/engine/Debug.h"

#include <mutex>
#include <string>
#include <vector>

namespace tv::test {

// Collects the debug log for the life of a test, so tests can check what was reported.
class LogCapture {
public:
    struct Line {
        core::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    bool contains(const std::string& fragment) const;
    bool containsError(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    core::Debug::Sink previous_;
};

} // namespace tv::test
