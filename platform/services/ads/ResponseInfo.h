#pragma once

#include <string>

namespace tv::services {

// Where a loaded advert came from, for diagnostics.
struct ResponseInfo {
    std::string responseId;
    std::string adUnitId;

    // "ResponseId: sim-3, AdUnit: unit-id, Adapter: SimulatedAdapter"
    std::string ToString() const;
};

} // namespace tv::services
