/*
 * Checks which copy of the rate-us component becomes the shared instance and what its prompt does
 * to the whole game. The first copy to start claims the static instance and lives through a scene
 * change, but with a rating stored under RateUsStatus no copy claims it. Opening the prompt
 * changes the global time scale and audio volume, so both are watched along with the prompt
 * object.
 */
#include "RatingFixture.h"

#include "ads/rating/rateUsManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

class rateUsManagerTest : public test::RatingFixture {
protected:
    rateUsManager& manager(const std::string& name) { return make(name).AddComponent<rateUsManager>(); }
};

TEST_F(rateUsManagerTest, FirstToStartRegistersAndSurvivesLaterCopiesRemoveThemselves) {
    // The scene brings its own copy when it loads, so the final count of 1 holds only if the first
    // outlived the change and the newcomer removed itself.
    engine.scenes().Register(
        "Later", [](core::Engine& e) { e.CreateObject("RateUs2").AddComponent<rateUsManager>(); });
    auto& first = manager("RateUs1");
    step();
    EXPECT_EQ(rateUsManager::instance.get(), &first);

    core::SceneManager::LoadScene("Later");
    step(3);
    EXPECT_EQ(rateUsManager::instance.get(), &first);
    EXPECT_EQ(core::FindObjectsOfType<rateUsManager>().size(), 1u);
}

TEST_F(rateUsManagerTest, AfterARatingEveryCopyStaysInItsSceneUnregistered) {
    prefs::PlayerPrefs::SetInt("RateUsStatus", 5);
    auto& first = manager("RateUs1");
    auto& second = manager("RateUs2");
    // Taken before the step, because a Ref can still be tested if its object is destroyed in that
    // frame, while the plain reference can't.
    core::Ref<core::GameObject> secondObject(second.gameObject());
    step();
    EXPECT_FALSE(rateUsManager::instance);
    EXPECT_TRUE(secondObject);
    EXPECT_TRUE(first.gameObject().activeInHierarchy());
}

TEST_F(rateUsManagerTest, OpensThePromptInSlowMotionWithTheSoundOffUntilRated) {
    auto& prompt = hidden("Prompt");
    auto& rateUs = manager("RateUs");
    rateUs.rateUsObject = prompt;
    rateUs.activeRateUs();
    EXPECT_TRUE(prompt.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 0.0f);

    // Prompt, speed and volume are put back by hand so that anything the second call changed would
    // show.
    prompt.SetActive(false);
    core::Time::setTimeScale(1.0f);
    audio::AudioListener::setVolume(1.0f);
    prefs::PlayerPrefs::SetInt("RateUsStatus", 5);
    rateUs.activeRateUs();
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1.0f);
}

TEST_F(rateUsManagerTest, WithoutAPromptTheGameIsNeitherSlowedNorMuted) {
    // rateUsObject stays unset. A call that slowed or muted the game before looking for the prompt
    // would fail here.
    auto& rateUs = manager("RateUs");
    test::LogCapture log;
    rateUs.activeRateUs();
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(log.contains("no rate-us prompt"));
}

} // namespace
} // namespace tv
