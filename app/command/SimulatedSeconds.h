#pragma once

#include <CLI/CLI.hpp>

namespace tv::app {

// The bound on every simulated time the command line takes: a finite number of seconds, at most a simulated
// day. A longer time is a typo, and a run that waits for it would keep the machine busy for hours.
class SimulatedSeconds {
public:
    static constexpr double kMost = 24.0 * 60.0 * 60.0;

    // Seconds above 0, or from 0 on when `fromZero`, and at most kMost.
    static CLI::Validator InRange(bool fromZero);
};

} // namespace tv::app
