#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv {

// Opens the review panel each time its object is enabled, while the player has not rated.
class PromoAdsRemove : public core::Behaviour {
public:
    // Set by SetCountToMax; kept for the promotion counter, which nothing reads yet.
    static inline int tempCountForPromotionRateUs = 3;

    int showCount = 3;
    core::Ref<core::GameObject> ReviewPanel;
    // Only a component marked for review opens the panel.
    bool isReview = false;

    void OnEnable() override;

    void SetCountToMax();
};

} // namespace tv
