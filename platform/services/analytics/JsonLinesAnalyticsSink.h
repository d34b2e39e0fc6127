#pragma once

#include "platform/services/analytics/AnalyticsSink.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace tv::services {

// Writes each analytics event as one JSON object per line: {"event":"<name>","time":<seconds>}. Lines are
// flushed as they are written, so a run that is killed keeps every event it logged. Attached while it lives.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    // Writes to a stream that the caller keeps alive for the sink's lifetime.
    explicit JsonLinesAnalyticsSink(std::ostream& out);
    // Creates or truncates the file; empty when it can't be opened, with "<path>: <reason>" in `error`.
    static std::unique_ptr<JsonLinesAnalyticsSink> OpenFile(const std::filesystem::path& path,
                                                            std::string& error);
    ~JsonLinesAnalyticsSink() override;

    void Record(const AnalyticsEvent& event) override;

    // `text` as the contents of a JSON string: quotes, backslashes and control characters escaped, and any
    // byte that is not valid UTF-8 replaced by U+FFFD so every line stays valid JSON.
    static std::string EscapeJson(std::string_view text);

private:
    explicit JsonLinesAnalyticsSink(std::unique_ptr<std::ofstream> file);

    std::unique_ptr<std::ofstream> file_;
    std::ostream& out_;
    bool failureReported_ = false;
};

} // namespace tv::services
