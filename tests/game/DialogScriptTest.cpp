/*
 * Tests the box that tells the player the objective: the text for each mission number, the timed
 * pop-up and the plain show and hide. The box and the driving canvas take turns, so the tests
 * check both after each change. A pop-up closes in two stages, first the animation flag and then
 * the object itself, and the tests step through both.
 */
#include "MissionSceneFixture.h"

namespace tv {
namespace {

class ObjectiveBox : public test::MissionSceneFixture {
protected:
    // The closing animation is driven by the animator's "complete" flag. The argument true finds
    // the animator even while its object is inactive.
    bool closing() const {
        return box->gameObject().GetComponentInChildren<anim::Animator>(true)->GetBool("complete");
    }
};

TEST_F(ObjectiveBox, NamesTheObjectiveOfEachMissionAndLeavesOtherNumbersAlone) {
    const std::pair<int, const char*> cases[] = {{1, "Collect 4 CheckPoints In 90 Secs"},
                                                 {2, "Park your car to Mall Parking"},
                                                 {7, "Collect 9 CheckPoints In 180 Secs"},
                                                 {8, "Park your car to Sideways"},
                                                 {10, "Collect 21 CheckPoints In 250 Secs"}};
    for (const auto& [num, text] : cases) {
        box->dialog(num);
        EXPECT_EQ(dialogText->text, text) << num;
    }
    // 0 and 11 lie just outside the missions 1 to 10, so the text set by the last valid call,
    // mission 10, has to remain.
    for (int num : {0, 11}) {
        box->dialog(num);
        EXPECT_EQ(dialogText->text, "Collect 21 CheckPoints In 250 Secs") << num;
    }
}

TEST_F(ObjectiveBox, APopUpShowsForThreePointFiveSecondsThenClosesOverOnePointTwo) {
    box->scaleUp("Well parked!");
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_EQ(dialogText->text, "Well parked!");
    EXPECT_FALSE(closing());

    runFor(3.45);
    EXPECT_FALSE(closing());
    // Now at 3.55 seconds the closing has begun but the box is still active, since hiding it here
    // would cut off its animation. The next run ends at 4.75 seconds, just past 3.5 + 1.2 = 4.7.
    runFor(0.1);
    EXPECT_TRUE(closing());
    EXPECT_TRUE(box->gameObject().activeSelf());
    runFor(1.2);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
}

TEST_F(ObjectiveBox, ShowingAndHidingSwapsTheBoxWithTheDrivingDisplay) {
    box->showObjBox("Find the mall");
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_EQ(dialogText->text, "Find the mall");
    // A slowed clock shows that hiding the box also sets the time scale back to 1.
    core::Time::setTimeScale(0.4f);
    box->hideObjBox();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
}

} // namespace
} // namespace tv
