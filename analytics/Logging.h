#pragma once

#include <fmt/format.h>

#include <string_view>

namespace tv {

// Writes a message of any printable type to the debug log unless LogSwitch::Logs is set; sends no analytics.
// Never instantiated.
class Logging {
public:
    Logging() = delete;

    template <class Message> static void Log(const Message& message) { Write(fmt::format("{}", message)); }

private:
    static void Write(std::string_view text);
};

} // namespace tv
