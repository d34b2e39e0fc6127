/*
 * PlacementAdsService reports a show through this interface: either OnShowFailure alone, or
 * OnShowStart and later OnShowComplete, unless the listener is forgotten in between.
 */
#pragma once

#include "platform/services/placements/PlacementError.h"
#include "platform/services/placements/PlacementShowCompletion.h"

#include <string>

namespace tv::services {

// Told how a show of a second-network placement goes.
class PlacementShowListener {
public:
    // Virtual so that deleting through this interface runs the implementing class's destructor.
    virtual ~PlacementShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, PlacementShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, PlacementShowCompletion completion) = 0;
};

} // namespace tv::services
