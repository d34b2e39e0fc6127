/*
 * Plays clips on a simulated source and checks its state frame by frame, without listening to any
 * sound. The fixture gives one source a half-second clip and steps once so that it has started
 * before a test calls Play. Pause and volume on the listener are static and act on the whole
 * engine, whereas clip, pitch and loop belong to the source.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/time/Time.h"

#include <cmath>

namespace tv::audio {
namespace {

class AudioPlayback : public test::EngineFixture {
protected:
    core::GameObject& object = make("Crash");
    AudioSource& source = object.AddComponent<AudioSource>();
    void SetUp() override {
        source.clip = {"crash", 0.5f};
        step(); // the source starts
    }
};

TEST_F(AudioPlayback, AClipPlaysForItsLengthInRealTimeScaledByPitch) {
    core::Time::setTimeScale(0.0f); // a paused game still finishes its sounds
    source.Play();
    // Half a second is 30 frames at 60 fps, so the clip still plays after 29 and ends with the
    // next. At pitch 2 it is used up twice as fast, in 15 frames.
    step(29, 1.0f / 60.0f);
    EXPECT_TRUE(source.isPlaying());
    step(1, 1.0f / 60.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 1);

    source.setPitch(2.0f);
    source.Play();
    step(15, 1.0f / 60.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioPlayback, TheListenerPauseHoldsPlaybackAndLoopsWrap) {
    source.loop = true;
    source.Play();
    AudioListener::setPause(true);
    step(60);
    EXPECT_TRUE(source.isPlaying());
    // A paused listener stops the position but not the playing state, so the source still counts
    // as playing at time 0.
    EXPECT_EQ(source.time(), 0.0f);
    AudioListener::setPause(false);
    step(45);
    EXPECT_TRUE(source.isPlaying());
    // 45 frames are 0.75 s; the clip wraps after 0.5 s, leaving 0.25 s.
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
}

TEST_F(AudioPlayback, ASwitchedOffSourceIsSilentAndSwitchingOffStopsIt) {
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());

    test::LogCapture log;
    // Both calls are refused while the object is off. The play count keeps the 1 from the earlier
    // Play, and the one-shot is not counted.
    source.Play();
    source.PlayOneShot({"click", 0.1f});
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 1);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_TRUE(log.contains("disabled audio source"));
}

TEST_F(AudioPlayback, OneShotsAreRecordedWithoutTouchingTheClip) {
    source.PlayOneShot({"click", 0.1f}, 0.5f);
    ASSERT_EQ(source.recentOneShots().size(), 1u);
    EXPECT_EQ(source.recentOneShots().front().clip, "click");
    EXPECT_EQ(source.recentOneShots().front().volumeScale, 0.5f);
    EXPECT_EQ(source.clip.name, "crash");
    EXPECT_FALSE(source.isPlaying());

    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot({"click", 0.1f});
    }
    // The counter covers every accepted one-shot, 1 + 100, while the list of recent ones is cut to
    // a fixed length.
    EXPECT_EQ(source.oneShotCount(), 101);
    EXPECT_EQ(source.recentOneShots().size(), AudioSource::kRecentOneShots);

    test::LogCapture log;
    source.PlayOneShot({});
    // An empty clip is refused with a message and leaves the count alone.
    EXPECT_EQ(source.oneShotCount(), 101);
    EXPECT_TRUE(log.contains("without a clip"));
}

TEST_F(AudioPlayback, VolumePitchAndListenerVolumeStayInRange) {
    const struct {
        // Each row gives the value set, then the volume and pitch expected. Volume is held to 0 to
        // 1 and pitch to -3 to 3, so 10 becomes 1 and 3, and -5 becomes 0 and -3.
        float set, volume, pitch;
    } cases[] = {{0.4f, 0.4f, 0.4f}, {10.0f, 1.0f, 3.0f}, {-5.0f, 0.0f, -3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        source.setVolume(c.set);
        source.setPitch(c.set);
        AudioListener::setVolume(c.set);
        EXPECT_EQ(source.volume(), c.volume);
        EXPECT_EQ(source.pitch(), c.pitch);
        EXPECT_EQ(AudioListener::volume(), c.volume);
    }
    test::LogCapture log;
    source.setVolume(std::nanf(""));
    AudioListener::setVolume(std::nanf(""));
    EXPECT_EQ(source.volume(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // One message from the source and one from the listener.
    EXPECT_EQ(log.count("not a number"), 2);
}

TEST_F(AudioPlayback, PlayOnAwakeStartsTheClipEachTimeTheSourceIsSwitchedOn) {
    auto& music = make("Music").AddComponent<AudioSource>();
    EXPECT_FALSE(music.isPlaying());
    {
        // The fields are filled in before the scope closes; closing it wakes the source, which
        // then plays without a step.
        core::Engine::BuildScope scope(engine);
        auto& built = make("Bg").AddComponent<AudioSource>();
        built.clip = {"theme", 60.0f};
        built.loop = true;
        built.playOnAwake = true;
        music.clip = built.clip;
    }
    auto* bg = core::GameObject::Find("Bg")->GetComponent<AudioSource>();
    EXPECT_TRUE(bg->isPlaying());
    bg->gameObject().SetActive(false);
    bg->gameObject().SetActive(true);
    EXPECT_TRUE(bg->isPlaying());
    // The first start came when the scope closed, the second when the object was switched on
    // again.
    EXPECT_EQ(bg->playCount(), 2);
}

} // namespace
} // namespace tv::audio
