/*
 * Plays the main menu's star-rating prompt through a high rating, a low one, the close button and
 * leaving the menu. Each test starts with openPrompt, which loads the menu and presses back. The
 * checks reach past the panel to state that other screens share: time scale, listener volume,
 * stored status and the review service's counters.
 */
#include "scenes/menus/MenuSceneFixture.h"

#include "ads/rating/rateUsManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/time/Time.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/services/review/InAppReviewService.h"
#include "state/SceneNames.h"

#include <string>
#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

// The main menu's star-rating prompt, which opens over the exit dialog until the player has rated.
class RatingScene : public test::MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // The static handle would outlast a test, so it is cleared on both sides of each one, in
        // TearDown while the engine still exists.
        rateUsManager::instance.reset();
    }
    void TearDown() override {
        rateUsManager::instance.reset();
        MenuSceneFixture::TearDown();
    }
    void openPrompt() {
        open(SceneNames::kMainMenu);
        pressBack();
        ASSERT_TRUE(shown("RatingPanel"));
    }
};

TEST_F(RatingScene, ThreeStarsRecordTheRatingAndHandOverToTheStoresReview) {
    openPrompt();
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);
    // Made once the prompt is up, so the exact comparison below sees only what the star click
    // records.
    services::AnalyticsRecorder recorder;
    click("Star3Button");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"RateUs_Star3_Clicked"});
    EXPECT_EQ(PlayerPrefs::GetInt("RateUsStatus", 0), 5);
    EXPECT_TRUE(shown("Star3Lit"));
    EXPECT_FALSE(shown("Star4Lit"));
    // Normal speed is back with the click itself, before another frame runs.
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    runFor(0.6);
    EXPECT_FALSE(shown("RatingPanel"));
    auto& review = engine.system<services::InAppReviewService>();
    EXPECT_EQ(review.requestCount(), 1);
    EXPECT_EQ(review.launchCount(), 1);

    // Rated for good: the exit dialog no longer brings the prompt.
    click("ExitNoButton");
    pressBack();
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_FALSE(shown("RatingPanel"));
}

TEST_F(RatingScene, TwoStarsAskForNoReview) {
    openPrompt();
    click("Star2Button");
    runFor(0.6);
    EXPECT_FALSE(shown("ReviewObject"));
    EXPECT_EQ(engine.system<services::InAppReviewService>().requestCount(), 0);
}

// Closing the prompt without rating, or leaving the menu under it, gives the game back its speed and sound.
TEST_F(RatingScene, PromptClosedWithoutRatingRestoresTimeAndSound) {
    openPrompt();
    rateUsManager::instance->activeRateUs();
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 0.0f);
    click("RatingCloseButton");
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("RateUsStatus", 0), 0);
}

TEST_F(RatingScene, LeavingTheMenuUnderThePromptRestoresTimeAndSound) {
    openPrompt();
    rateUsManager::instance->activeRateUs();
    // The prompt's own close button is never pressed here, so speed and sound have to come back
    // through leaving the menu.
    click("ExitNoButton");
    click("PlayButton");
    step();
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1.0f);
}

} // namespace
} // namespace tv::scenes
