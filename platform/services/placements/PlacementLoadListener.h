#pragma once

#include "platform/services/placements/PlacementError.h"

#include <string>

namespace tv::services {

// Told how a load of a second-network placement ended.
class PlacementLoadListener {
public:
    virtual ~PlacementLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, PlacementLoadError error,
                                  const std::string& message) = 0;
};

} // namespace tv::services
