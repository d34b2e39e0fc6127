/*
 * Redirects the debug log into a list for as long as the object lives, then gives the earlier sink
 * back. A mutex guards the list, since lines may arrive from other threads while a test reads
 * them.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace tv::test {

LogCapture::LogCapture() {
    previous_ = core::Debug::SetSink([this](core::LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

// The sink holds this object's address, so it must be taken out before the members go. Nested
// captures have to end in reverse order to restore the right sink.
LogCapture::~LogCapture() {
    core::Debug::SetSink(std::move(previous_));
}

// Returns a copy made under the lock, so the caller can walk it while logging goes on.
std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Takes no lock itself: count does, and locking a std::mutex twice on one thread is undefined.
bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

bool LogCapture::containsError(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level == core::LogLevel::Error && line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace tv::test
