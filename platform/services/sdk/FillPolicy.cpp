/*
 * Converts fill policies to and from their command-line text. Parse and ToString both go through
 * one table that pairs each policy name with a fill result and a viewer behaviour, so a new name
 * needs a row there; the list of names in Parse's error message is written by hand.
 */
#include "platform/services/sdk/FillPolicy.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tv::services {
namespace {

struct Kind {
    std::string_view name;
    FillPolicy::Fill fill;
    FillPolicy::Viewer viewer;
};

constexpr Kind kKinds[] = {
    {"fill", FillPolicy::Fill::Fills, FillPolicy::Viewer::Watches},
    {"nofill", FillPolicy::Fill::NoFill, FillPolicy::Viewer::Watches},
    {"noshow", FillPolicy::Fill::FailsToShow, FillPolicy::Viewer::Watches},
    {"skip", FillPolicy::Fill::Fills, FillPolicy::Viewer::Skips},
    {"unknown", FillPolicy::Fill::Fills, FillPolicy::Viewer::Unknown},
};

// Seconds no load would sensibly take; a larger latency is a typing slip rather than a wish.
constexpr double kMaxLatency = 3600.0;

} // namespace

std::optional<FillPolicy> FillPolicy::Parse(std::string_view text, std::string& error) {
    const std::size_t at = text.find('@');
    // Without '@', find gives npos and substr takes the whole text; "nofill@2" splits into
    // "nofill" and "2".
    const std::string_view name = text.substr(0, at);
    FillPolicy policy;
    bool known = false;
    for (const Kind& kind : kKinds) {
        if (kind.name == name) {
            policy.fill = kind.fill;
            policy.viewer = kind.viewer;
            known = true;
        }
    }
    if (!known) {
        error = fmt::format("unknown fill policy \"{}\" (fill, nofill, noshow, skip or unknown)", name);
        return std::nullopt;
    }
    if (at != std::string_view::npos) {
        const std::string_view seconds = text.substr(at + 1);
        double value = -1.0;
        const auto [end, status] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
        // from_chars stops at the first character it can't use, so the end check is what refuses
        // "2s"; it also accepts "inf" and "nan", which the finite check turns down.
        if (status != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(value) ||
            value < 0.0 || value > kMaxLatency) {
            error =
                fmt::format("latency \"{}\" must be a number of seconds from 0 to {}", seconds, kMaxLatency);
            return std::nullopt;
        }
        policy.latency = value;
    }
    return policy;
}

std::string FillPolicy::ToString() const {
    std::string_view name = "fill";
    for (const Kind& kind : kKinds) {
        if (kind.fill == fill && kind.viewer == viewer) {
            name = kind.name;
            break;
        }
    }
    return fmt::format("{}@{}", name, latency);
}

} // namespace tv::services
