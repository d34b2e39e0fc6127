/*
 * Raises the review panel on enable, if reviews are on and the player hasn't rated, and slows game
 * time to 0.3.
 */
#include "ads/PromoAdsRemove.h"

#include "ads/RateUsStatus.h"
#include "platform/core/Time.h"

namespace tv {
namespace {

constexpr float kPanelTimeScale = 0.3f;

} // namespace

void PromoAdsRemove::OnEnable() {
    if (!isReview || RateUsStatus::IsRated() || !ReviewPanel) {
        return;
    }
    ReviewPanel->SetActive(true);
    core::Time::setTimeScale(kPanelTimeScale);
}

void PromoAdsRemove::SetCountToMax() {
    tempCountForPromotionRateUs = showCount;
}

} // namespace tv
