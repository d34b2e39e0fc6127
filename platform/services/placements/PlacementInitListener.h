#pragma once

#include "platform/services/placements/PlacementError.h"

#include <string>

namespace tv::services {

// Told when the second ad network has finished initialising.
class PlacementInitListener {
public:
    virtual ~PlacementInitListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(PlacementInitError error, const std::string& message) = 0;
};

} // namespace tv::services
