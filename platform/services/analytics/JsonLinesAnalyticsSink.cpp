/*
 * Turns events into JSON lines on a borrowed stream or on a file the sink owns. Record escapes the
 * name, writes the line and flushes it. Escaping walks the text byte by byte: ASCII gets JSON
 * escapes, well-formed UTF-8 is copied whole, and other bytes are replaced.
 */
#include "platform/services/analytics/JsonLinesAnalyticsSink.h"

#include "platform/core/engine/Debug.h"
#include "platform/services/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace tv::services {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Plain char may be signed, which would make bytes from 0x80 up negative and break the range
// checks below.
unsigned char Byte(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when the bytes there are not one
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const unsigned char lead = Byte(text, at);
    std::size_t length = 0;
    // The second byte's range depends on the lead. After E0 it starts at A0, so the overlong E0 80
    // 80 fails; after ED it ends at 9F, which keeps surrogates out.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; this check also keeps the reads
    // below in bounds.
    if (at + length > text.size()) {
        return 0;
    }
    const unsigned char second = Byte(text, at + 1);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(Byte(text, at + i))) {
            return 0;
        }
    }
    return length;
}

void AppendEscapedAscii(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\f':
        out += "\\f";
        break;
    default:
        if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
        } else {
            out += c;
        }
    }
}

} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::ostream& out) : out_(out) {
    AnalyticsService::Attach(*this);
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::unique_ptr<std::ofstream> file)
    : file_(std::move(file)), out_(*file_) {
    AnalyticsService::Attach(*this);
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    AnalyticsService::Detach(*this);
}

std::unique_ptr<JsonLinesAnalyticsSink> JsonLinesAnalyticsSink::OpenFile(const std::filesystem::path& path,
                                                                         std::string& error) {
    // Binary mode keeps line ends as a bare \n on Windows too.
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file->is_open()) {
        error = fmt::format("{}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    // The constructor is private, so make_unique can't reach it.
    return std::unique_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(std::move(file)));
}

void JsonLinesAnalyticsSink::Record(const AnalyticsEvent& event) {
    out_ << fmt::format("{{\"event\":\"{}\",\"time\":{:.3f}}}\n", EscapeJson(event.name), event.time);
    out_.flush();
    // The stream's error state persists, so the flag limits the report to one per sink.
    if (!out_ && !failureReported_) {
        failureReported_ = true;
        core::Debug::LogError("Analytics: writing the event log failed; later events are lost");
    }
}

std::string JsonLinesAnalyticsSink::EscapeJson(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (Byte(text, at) < 0x80) {
            AppendEscapedAscii(out, text[at]);
            ++at;
        } else if (const std::size_t length = Utf8SequenceLength(text, at); length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            out.append(kReplacement);
            // Step one byte, not a whole sequence, so valid text after a bad lead survives: E2 28
            // A1 gives U+FFFD, "(", U+FFFD.
            ++at;
        }
    }
    return out;
}

} // namespace tv::services
