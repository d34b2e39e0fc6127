/*
 * Builds the check shared by the options that take a simulated time, returning an empty string for
 * a good value.
 */
#include "app/command/SimulatedSeconds.h"

#include <fmt/format.h>

#include <cmath>

namespace tv::app {

CLI::Validator SimulatedSeconds::InRange(bool fromZero) {
    return CLI::Validator(
        [fromZero](const std::string& text) {
            double value = 0;
            // kMost is 86400, which itself passes; 86401, "nan" and "inf" are refused.
            const bool ok = CLI::detail::lexical_cast(text, value) && std::isfinite(value) &&
                            (fromZero ? value >= 0 : value > 0) && value <= kMost;
            return ok ? std::string()
                      : fmt::format("must be a number of seconds {} {}, got {}",
                                    fromZero ? "from 0 to" : "above 0 and at most", kMost, text);
        },
        "SECONDS");
}

} // namespace tv::app
