#include "MissionSceneFixture.h"

namespace tv {
namespace {

class MissionCountdown : public test::MissionSceneFixture {
protected:
    // Starts the countdown object as a mission start does, then lets its first frame pass.
    void startCountdown(int mission) {
        GameConstants::activeLevel = mission;
        lm->carrerMode(mission);
        step();
    }
    // The text for a given time left, read on a paused frame so that no time comes off it.
    std::string shownAt(float secondsLeft) {
        countdown->timeLeft = secondsLeft;
        countdown->stop = false;
        core::Time::setTimeScale(0.0f);
        step();
        core::Time::setTimeScale(1.0f);
        return countdownText->text;
    }
};

TEST_F(MissionCountdown, EachMissionStartsWithItsOwnTime) {
    const std::pair<int, float> cases[] = {{1, 90.0f},   {6, 90.0f},  {7, 180.0f}, {8, 250.0f},
                                           {10, 250.0f}, {0, 250.0f}, {11, 250.0f}};
    for (const auto& [mission, seconds] : cases) {
        EXPECT_FLOAT_EQ(Timer::LevelStartTime(mission), seconds) << mission;
    }
    // Also for a later mission of the same visit, after an earlier one ran down part of its clock.
    startCountdown(7);
    EXPECT_NEAR(countdown->timeLeft, 180.0f, 0.05f);
    runFor(12.0);
    lm->carrerMode(9);
    EXPECT_FLOAT_EQ(countdown->timeLeft, 250.0f);
    lm->carrerMode(2);
    EXPECT_FLOAT_EQ(countdown->timeLeft, 90.0f);
}

TEST_F(MissionCountdown, ShowsMinutesAndSecondsRoundedWithTheSecondsCappedAtFiftyNine) {
    startCountdown(1);
    const std::pair<float, const char*> cases[] = {
        {180.0f, "3:00"}, {250.0f, "4:10"}, {90.0f, "1:30"}, {89.6f, "1:30"}, {60.3f, "1:00"},
        {59.7f, "0:59"},  {119.7f, "1:59"}, {10.5f, "0:11"}, {0.98f, "0:01"}, {-0.5f, "0:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(shownAt(seconds), text) << seconds;
    }
    // Below zero the countdown halts at 0:00.
    EXPECT_TRUE(countdown->stop);
    EXPECT_FLOAT_EQ(countdown->minutes, 0.0f);
    EXPECT_FLOAT_EQ(countdown->seconds, 0.0f);
}

TEST_F(MissionCountdown, RaisesTheFailureOnceWithOneSecondLeftDuringAMission) {
    startCountdown(1);
    mm->isInMission = true;
    countdown->timeLeft = 1.5f;
    while (countdown->timeLeft > 1.0f) {
        EXPECT_FALSE(GameConstants::isLevelFail);
        step();
    }
    EXPECT_TRUE(GameConstants::isLevelFail);
    EXPECT_TRUE(countdown->onetimCheck);
    EXPECT_EQ(countdownText->text, "0:01");

    // One countdown raises it once per visit of the scene.
    GameConstants::isLevelFail = false;
    core::Time::setTimeScale(1.0f);
    lm->carrerMode(1);
    countdown->timeLeft = 0.5f;
    step();
    EXPECT_FALSE(GameConstants::isLevelFail);
}

TEST_F(MissionCountdown, OutsideAMissionRunsDownToZeroAndHaltsWithoutFailing) {
    startCountdown(1);
    countdown->timeLeft = 2.0f;
    runFor(3.0);
    EXPECT_EQ(countdownText->text, "0:00");
    EXPECT_TRUE(countdown->stop);
    EXPECT_FALSE(GameConstants::isLevelFail);
    EXPECT_FALSE(countdown->onetimCheck);
    const float halted = countdown->timeLeft;
    runFor(1.0);
    EXPECT_FLOAT_EQ(countdown->timeLeft, halted);
}

TEST_F(MissionCountdown, StartTimerRestartsTheClockAtOnce) {
    startCountdown(1);
    countdown->stop = true;
    countdown->startTimer(65.0f);
    EXPECT_FALSE(countdown->stop);
    EXPECT_EQ(countdownText->text, "1:05");
    runFor(1.0);
    EXPECT_NEAR(countdown->timeLeft, 64.0f, 0.05f);
}

} // namespace
} // namespace tv
