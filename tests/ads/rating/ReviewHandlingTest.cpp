/*
 * Follows a star rating from the click to its effects: lit stars, the review object, the stored
 * rating, restored speed and sound, and the delayed closing of the panel. A helper builds the
 * panel as if it were open in a slowed, muted game, so the restoring can be seen. The stored
 * "RateUsStatus" links this component to the other rating prompts, which stay closed once it is
 * set. Analytics clicks are checked separately, with debug lines both on and off.
 */
#include "RatingFixture.h"

#include "ads/manager/AdsManager.h"
#include "ads/rating/ReviewHandling.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/time/Time.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tv {
namespace {

class ReviewHandlingTest : public test::RatingFixture {
protected:
    // The star panel as it stands open: slowed and muted, every star and the review object off.
    struct Panel {
        core::GameObject* pannel;
        core::GameObject* hand;
        core::GameObject* reviewObject;
        std::vector<core::GameObject*> stars;
        ReviewHandling* handling;
    };

    Panel open(const std::string& name) {
        Panel p{};
        p.pannel = &make(name);
        p.hand = &make(name + "Hand");
        p.reviewObject = &hidden(name + "Review");
        p.handling = &make(name + "Handling").AddComponent<ReviewHandling>();
        p.handling->ReviewPannel = *p.pannel;
        p.handling->Hand = *p.hand;
        p.handling->ReviewObject = *p.reviewObject;
        // Stars are added in order and start hidden, so the lit count comes only from the rating
        // under test.
        for (int i = 0; i < 5; ++i) {
            p.stars.push_back(&hidden(name + "Star" + std::to_string(i)));
            p.handling->AllStars.emplace_back(*p.stars.back());
        }
        // Speed and volume start away from 1, or the later checks for 1 would pass without
        // anything being restored.
        core::Time::setTimeScale(0.3f);
        audio::AudioListener::setVolume(0.0f);
        return p;
    }

    static int lit(const Panel& p) {
        int count = 0;
        for (const core::GameObject* star : p.stars) {
            count += star->activeSelf() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ReviewHandlingTest, RatingLightsItsStarsRecordsItAndClosesThePanelHalfASecondLater) {
    struct Case {
        float fillAmount;
        int stars;
        bool review;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fill is a share of five stars: 0.4 lights 2 and 0.6 lights 3, the lowest rating here
    // that shows the review object. Out-of-range values are limited, so -1 lights none and 3
    // lights all five, while NaN counts as zero.
    for (const Case c : {Case{0.2f, 1, false}, Case{0.4f, 2, false}, Case{0.6f, 3, true}, Case{0.8f, 4, true},
                         Case{1.0f, 5, true}, Case{0.0f, 0, false}, Case{-1.0f, 0, false},
                         Case{3.0f, 5, true}, Case{nan, 0, false}}) {
        SCOPED_TRACE(c.fillAmount);
        // The previous case stored a rating, which would let this case pass even if it recorded
        // nothing.
        prefs::PlayerPrefs::DeleteAll();
        const Panel p = open("Panel" + std::to_string(c.fillAmount));
        p.handling->FillStars(c.fillAmount);

        EXPECT_EQ(lit(p), c.stars);
        EXPECT_EQ(p.reviewObject->activeSelf(), c.review);
        // The stored value is 5 whatever the number of stars, even none. It marks that the player
        // has answered and is not the score.
        EXPECT_EQ(prefs::PlayerPrefs::GetInt("RateUsStatus", 0), 5);
        EXPECT_FALSE(p.hand->activeSelf());
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1.0f);

        // The panel is still open after 0.45 seconds and closed after 0.55, which brackets the
        // half-second delay.
        runFor(0.45);
        EXPECT_TRUE(p.pannel->activeSelf());
        runFor(0.1);
        EXPECT_FALSE(p.pannel->activeSelf());
    }
}

TEST_F(ReviewHandlingTest, MissingPanelPartsAreSkipped) {
    Panel p = open("Sparse");
    p.handling->Hand.reset();
    p.handling->ReviewObject.reset();
    p.handling->ReviewPannel.reset();
    // Two entries remain and the first star is destroyed, so a full rating must stop at the end of
    // the list and step over the dead star to light the second.
    p.handling->AllStars.resize(2);
    core::Destroy(p.stars[0]);
    p.handling->FillStars(1.0f);
    EXPECT_TRUE(p.stars[1]->activeSelf());
    EXPECT_TRUE(rated());
    // Running past the half second lets the delayed close come due with no panel to hide.
    runFor(1.0);
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
}

TEST_F(ReviewHandlingTest, LetterButtonRecordsTheRatingAndThePromptsStayClosed) {
    const Panel p = open("Letter");
    p.handling->LetterClick();
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("RateUsStatus", 0), 5);
    EXPECT_EQ(lit(p), 0);

    // The helper left the game slowed, so normal speed is set here; the last check then shows that
    // neither prompt slowed it again.
    core::Time::setTimeScale(1.0f);
    auto& prompt = hidden("Prompt");
    auto& manager = make("RateUs").AddComponent<rateUsManager>();
    manager.rateUsObject = prompt;
    manager.activeRateUs();
    auto& promoHolder = hidden("Promo");
    auto& promo = promoHolder.AddComponent<PromoAdsRemove>();
    promo.isReview = true;
    promo.ReviewPanel = prompt;
    // Enabling is what makes this component try to open its panel, so it comes after the fields
    // are set.
    promoHolder.SetActive(true);
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
}

TEST_F(ReviewHandlingTest, StarClickSendsTheNameUnchangedWithoutADebugLine) {
    auto& handling = make("Handling").AddComponent<ReviewHandling>();
    services::AnalyticsRecorder recorder;
    test::LogCapture log;
    const bool quiet = AdsManager::Logs;
    for (const bool logs : {false, true}) {
        AdsManager::Logs = logs;
        handling.starClick("MainMenu_Star4_Clicked");
    }
    // Logs is shared by the whole process, so its earlier value is put back for the tests that
    // follow.
    AdsManager::Logs = quiet;
    // One event per pass gives 2, which shows that the log switch does not affect sending.
    EXPECT_EQ(recorder.count("MainMenu_Star4_Clicked"), 2);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace tv
