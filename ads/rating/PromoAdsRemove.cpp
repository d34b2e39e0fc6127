/*
 * Opens the review panel on enable, slowing time only once a panel is known to exist, so nothing
 * slows without a prompt.
 */
#include "ads/rating/PromoAdsRemove.h"

#include "ads/rating/RateUsStatus.h"
#include "platform/core/time/Time.h"

namespace tv {
void PromoAdsRemove::OnEnable() {
    if (!isReview || RateUsStatus::IsRated() || !ReviewPanel) {
        return;
    }
    ReviewPanel->SetActive(true);
    core::Time::setTimeScale(RateUsStatus::kPromptTimeScale);
}

void PromoAdsRemove::SetCountToMax() {
    tempCountForPromotionRateUs = showCount;
}

} // namespace tv
