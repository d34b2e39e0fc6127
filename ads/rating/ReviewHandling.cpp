#include "ads/rating/ReviewHandling.h"

#include "ads/rating/RateUsStatus.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/time/Time.h"
#include "platform/services/analytics/AnalyticsService.h"

#include <cstddef>

namespace tv {
namespace {

constexpr float kStarsPerRating = 5.0f;
constexpr float kReviewThreshold = 0.6f;
constexpr float kCloseDelay = 0.5f;

} // namespace

void ReviewHandling::FillStars(float fillAmount) {
    lightStars(fillAmount);
    if (fillAmount >= kReviewThreshold) {
        core::SetActive(ReviewObject, true);
    }
    RateUsStatus::MarkRated();
    StartCoroutine(hidePanelLater());
    // Time runs normally again from here, so the close delay passes at full speed.
    core::SetActive(Hand, false);
    audio::AudioListener::setVolume(1.0f);
    core::Time::setTimeScale(1.0f);
}

void ReviewHandling::OnDisable() {
    if (core::Time::timeScale() == RateUsStatus::kPromptTimeScale) {
        core::Time::setTimeScale(1.0f);
    }
    if (audio::AudioListener::volume() == 0.0f) {
        audio::AudioListener::setVolume(1.0f);
    }
}

void ReviewHandling::LetterClick() {
    RateUsStatus::MarkRated();
}

void ReviewHandling::starClick(const std::string& name) {
    services::AnalyticsService::LogEvent(name);
}

// The product is single precision, so a fraction of 0.6 lights exactly three stars; a rating past 1 can
// light no more stars than there are, and one that is not a number lights none.
void ReviewHandling::lightStars(float fillAmount) {
    const float limit = fillAmount * kStarsPerRating;
    for (std::size_t i = 0; i < AllStars.size() && static_cast<float>(i) < limit; ++i) {
        core::SetActive(AllStars[i], true);
    }
}

core::Routine ReviewHandling::hidePanelLater() {
    co_await core::WaitForSeconds{kCloseDelay};
    core::SetActive(ReviewPannel, false);
}

} // namespace tv
