/*
 * Feeds drift angles to the scorer frame by frame and checks score, multiplier, grace period,
 * cancellation and pay-out. drift() sets the angle and runs the engine for a number of seconds.
 * Angles beyond the threshold add drift time, and a second without them ends the drift and pays it
 * out, which is why a drifting call is usually followed by one at angle zero. The coins land in
 * the preferences, where coins() reads them back.
 */
#include "support/EngineFixture.h"
#include "tests/platform/prefs/ScratchDirectory.h"

#include "game/driving/DriftScoreManager.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/SceneKit.h"
#include "state/GameConstants.h"

#include <algorithm>

namespace tv {
namespace {

using prefs::PlayerPrefs;
using scenes::SceneKit;

// A scorer with its texts and bar, fed by a car controller whose drift angle the test sets by hand (the
// controller is switched off, so no physics step overwrites the angle).
class DriftScoring : public test::EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 64.0f; // exact in binary, so drift times add up exactly

    packages::CarController* car = nullptr;
    DriftScoreManager* scorer = nullptr;
    ui::Text* popup = nullptr;

    void SetUp() override {
        core::Engine::BuildScope scope(engine);
        car = &make("Car").AddComponent<packages::CarController>();
        car->setEnabled(false);
        auto& canvas = SceneKit::Canvas(engine, "Canvas");
        scorer = &make("DriftScore").AddComponent<DriftScoreManager>();
        scorer->carController = car;
        scorer->scoreText = &SceneKit::Text(engine, "Score", canvas, "");
        scorer->mainScoreText = &SceneKit::Text(engine, "Total", canvas, "");
        scorer->Multiplier = &SceneKit::Text(engine, "Multiplier", canvas, "");
        popup = &SceneKit::Text(engine, "Popup", canvas, "");
        scorer->appreciationText = popup;
        scorer->multiplierFillImage = &SceneKit::Image(engine, "Bar", canvas, "bar");
    }

    void drift(float angle, double seconds) {
        car->driftAngle = angle;
        // Adding a half rounds to the nearest frame instead of cutting off: 0.546875 s gives 35
        // frames and 0.90625 s gives 58.
        const int frames = static_cast<int>(seconds * 64.0 + 0.5);
        step(frames, kFrame);
    }
    int coins() const { return PlayerPrefs::GetInt(GameConstants::currency, 0); }
};

TEST_F(DriftScoring, TwelveSecondDriftStepsTheMultiplierOnceAndPaysFourHundredEighty) {
    drift(25.0f, 12.0);
    EXPECT_EQ(scorer->driftMultiplier, 2);
    // Ten points a second times the multiplier: 12 x 10 x 2 = 240. The pay-out multiplies once
    // more, which makes 480.
    EXPECT_EQ(scorer->driftScore, 240);
    EXPECT_EQ(scorer->Multiplier->text, "2X");
    // The praise shown during a drift can be any word of the list, so membership is checked and
    // not one fixed text.
    EXPECT_TRUE(std::ranges::find(scorer->appreciationWords, popup->text) != scorer->appreciationWords.end());
    drift(0.0f, 1.0);
    EXPECT_FALSE(scorer->isDrifting);
    EXPECT_EQ(scorer->finalDriftScore, 480);
    EXPECT_EQ(popup->text, "Drift Score: 480");
    EXPECT_EQ(scorer->mainScore, 480);
    EXPECT_EQ(scorer->mainScoreText->text, "480");
    EXPECT_EQ(coins(), 480);
    EXPECT_FLOAT_EQ(scorer->multiplierFillImage->fillAmount(), 0.0f);
}

// The pay-out is saved at once: a store read afresh from its file, with no quit or pause in between, holds
// the coins.
TEST_F(DriftScoring, APayOutIsInTheFileAtOnce) {
    test::ScratchDirectory directory;
    const auto file = directory / "prefs.sqlite3";
    auto opened = prefs::PreferenceStore::Open(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    // From here on the coins go to the scratch file, so this has to come before the drift.
    engine.system<prefs::PreferenceService>().Use(opened.store);
    drift(25.0f, 2.0);
    drift(0.0f, 1.0);
    ASSERT_GT(coins(), 0);
    // The default of -1 tells a missing entry from a stored 0. The first store is still open, so
    // nothing has been flushed by closing it.
    EXPECT_EQ(prefs::PreferenceStore::Open(file).store->GetInt(GameConstants::currency, -1), coins());
}

TEST_F(DriftScoring, ShortDriftPaysItsScoreOnce) {
    drift(-30.0f, 0.546875); // 35 frames: the angle's sign doesn't matter
    // 35 frames last 0.547 s, worth 5.47 points, of which the whole 5 count.
    EXPECT_EQ(scorer->driftScore, 5);
    drift(0.0f, 1.0);
    EXPECT_EQ(scorer->finalDriftScore, 5);
    EXPECT_EQ(coins(), 5);
}

TEST_F(DriftScoring, AngleAtTheThresholdIsNoDrift) {
    // The comparison is strict: exactly 10 degrees doesn't start a drift, however long it is held.
    drift(10.0f, 3.0);
    EXPECT_FALSE(scorer->isDrifting);
    EXPECT_EQ(coins(), 0);
}

TEST_F(DriftScoring, DipWithinTheGracePeriodContinuesTheSameDrift) {
    drift(20.0f, 2.0);
    // 58 frames stay below the one-second grace period. The dip itself adds no drift time, so the
    // total is 2 + 1 = 3 seconds, and the timer is back at its full second afterwards.
    drift(5.0f, 0.90625);
    EXPECT_TRUE(scorer->isDrifting);
    drift(20.0f, 1.0);
    EXPECT_FLOAT_EQ(scorer->driftTime, 3.0f);
    EXPECT_FLOAT_EQ(scorer->gracePeriodTimer, 1.0f);
    EXPECT_EQ(scorer->driftScore, 30);
}

TEST_F(DriftScoring, HitDuringADriftCancelsItsPayOut) {
    drift(20.0f, 2.0);
    // The flag is set after the drift has begun, since the start of a drift clears it, as the next
    // test shows.
    scorer->hitDuringDrift = true;
    drift(20.0f, 1.0); // the drift runs on to its end
    drift(0.0f, 1.0);
    EXPECT_EQ(popup->text, "Canceled");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(scorer->mainScore, 0);
    drift(20.0f, 1.0); // the next drift starts clean
    drift(0.0f, 1.0);
    EXPECT_EQ(coins(), 10);
}

TEST_F(DriftScoring, HitWhileIdleDoesNotCancelTheNextDrift) {
    scorer->hitDuringDrift = true;
    drift(20.0f, 1.0);
    drift(0.0f, 1.0);
    EXPECT_EQ(coins(), 10);
}

TEST_F(DriftScoring, LongDriftKeepsRaisingTheMultiplier) {
    drift(20.0f, 35.0);
    // The multiplier starts at 1 and rises every ten seconds, here at 10, 20 and 30.
    EXPECT_EQ(scorer->driftMultiplier, 4);
}

TEST_F(DriftScoring, TimeScaleSlowsOrStopsTheAccounting) {
    core::Time::setTimeScale(0.0f);
    drift(20.0f, 2.0);
    EXPECT_FLOAT_EQ(scorer->driftTime, 0.0f);
    // At half speed two seconds of frames count as one, and the stopped clock before them added
    // nothing.
    core::Time::setTimeScale(0.5f);
    drift(20.0f, 2.0);
    EXPECT_FLOAT_EQ(scorer->driftTime, 1.0f);
}

TEST_F(DriftScoring, NoCarYetMeansNoScoring) {
    scorer->carController.reset();
    step(64, kFrame);
    EXPECT_FALSE(scorer->isDrifting);
}

} // namespace
} // namespace tv
