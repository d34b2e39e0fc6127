/*
 * Checks a component that, when its object is enabled, opens a review panel and slows the game to
 * 0.3 unless one of its conditions fails. Tests set its fields while the holder is hidden, then
 * enable it and read the panel and time scale.
 */
#include "RatingFixture.h"

#include "ads/rating/PromoAdsRemove.h"
#include "platform/core/time/Time.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

class PromoAdsRemoveTest : public test::RatingFixture {
protected:
    core::GameObject& panel = hidden("ReviewPanel");
    core::GameObject& holder = hidden("Promo");
    // The holder is inactive when the component is added, so it is not enabled before a test has
    // set its fields.
    PromoAdsRemove& promo = holder.AddComponent<PromoAdsRemove>();

    void enable() {
        // Switching off first makes the next line a real change even when the holder is already
        // active; otherwise nothing would be enabled.
        holder.SetActive(false);
        holder.SetActive(true);
    }
};

TEST_F(PromoAdsRemoveTest, EachEnableOpensThePanelInSlowMotionWhileNotRated) {
    promo.isReview = true;
    promo.ReviewPanel = panel;
    for (int time = 0; time < 2; ++time) {
        // Closing the panel and restoring the speed makes the second pass prove a second opening.
        panel.SetActive(false);
        core::Time::setTimeScale(1.0f);
        enable();
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);
    }
}

TEST_F(PromoAdsRemoveTest, StaysClosedWhenNotForReviewRatedOrWithoutAPanel) {
    struct Case {
        const char* what;
        bool isReview;
        int status;
        bool panelLive;
    };
    // A row breaks just one condition, so a failure points to the check that was lost.
    for (const Case c : {Case{"not for review", false, 0, true}, Case{"rated", true, 5, true},
                         Case{"panel destroyed", true, 0, false}}) {
        SCOPED_TRACE(c.what);
        prefs::PlayerPrefs::SetInt("RateUsStatus", c.status);
        auto& target = hidden(std::string("Panel ") + c.what);
        promo.isReview = c.isReview;
        promo.ReviewPanel = target;
        if (!c.panelLive) {
            core::Destroy(&target);
        }
        enable();
        EXPECT_FALSE(target.activeSelf());
        EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    }
}

TEST_F(PromoAdsRemoveTest, SetCountToMaxCopiesTheShowCount) {
    promo.showCount = 7;
    promo.SetCountToMax();
    // The fixture resets this value to 3, so a 7 can only have come from showCount.
    EXPECT_EQ(PromoAdsRemove::tempCountForPromotionRateUs, 7);
}

} // namespace
} // namespace tv
