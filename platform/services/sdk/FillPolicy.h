#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tv::services {

// How the simulated ad networks answer for one ad unit or placement: whether a load fills, whether the
// filled advert then fails to show, how long a load takes in simulated (real, unscaled) seconds, and what the
// viewer does with a full-screen advert.
struct FillPolicy {
    enum class Fill { Fills, NoFill, FailsToShow };
    // Watches to the end (a rewarded advert pays), skips early (no reward), or leaves with no outcome known.
    enum class Viewer { Watches, Skips, Unknown };

    static constexpr double kDefaultLatency = 0.5;

    Fill fill = Fill::Fills;
    Viewer viewer = Viewer::Watches;
    double latency = kDefaultLatency;

    // One policy as the command line writes it: "fill", "nofill", "noshow", "skip" or "unknown", optionally
    // followed by "@SECONDS" of latency ("nofill@2"). Empty, with the reason in `error`, when it isn't one.
    static std::optional<FillPolicy> Parse(std::string_view text, std::string& error);
    std::string ToString() const;

    friend bool operator==(const FillPolicy&, const FillPolicy&) = default;
};

} // namespace tv::services
