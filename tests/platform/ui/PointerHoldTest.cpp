/*
 * Checks a hold control that is pressed and released through the Interaction calls. A press must
 * pass the reachability checks, whereas a release needs just a finger on the control. The public
 * pressing flag and the finger's state are separate: game code may write the flag, while held
 * reports the finger.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerHold.h"

#include <string>
#include <vector>

namespace tv::ui {
namespace {

class PointerHoldPress : public test::EngineFixture {
protected:
    test::LogCapture log;
    // The members are initialised in declaration order, so the object must stay above the two
    // components added to it.
    core::GameObject& object = make("RaceBtn");
    Image& image = object.AddComponent<Image>();
    PointerHold& hold = object.AddComponent<PointerHold>();
    std::vector<std::string> events;
    void SetUp() override {
        // The event text includes the flag as the listener sees it: "down:1" shows that it is set
        // before the call, "up:0" that it is cleared before the call.
        hold.onPointerDown.AddListener([this] { events.push_back("down:" + std::to_string(hold.pressing)); });
        hold.onPointerUp.AddListener([this] { events.push_back("up:" + std::to_string(hold.pressing)); });
    }
};

TEST_F(PointerHoldPress, PressingHoldsWhileTheFingerIsDown) {
    EXPECT_TRUE(PointerDownNamed("RaceBtn"));
    step(3);
    EXPECT_TRUE(hold.pressing);
    EXPECT_TRUE(PointerUp(hold));
    EXPECT_FALSE(hold.pressing);
    EXPECT_EQ(events, (std::vector<std::string>{"down:1", "up:0"}));
    EXPECT_FALSE(PointerUp(hold)); // no finger on it any more
}

TEST_F(PointerHoldPress, APressDoesNotReachADisabledOrHiddenControl) {
    hold.setEnabled(false);
    EXPECT_FALSE(PointerDown(hold));
    // Enabled again so that the image alone blocks the second attempt.
    hold.setEnabled(true);
    image.raycastTarget = false;
    EXPECT_FALSE(PointerDown(hold));
    EXPECT_FALSE(hold.pressing);
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerHoldPress, LiftingAlwaysReleasesEvenAControlSwitchedOffUnderTheFinger) {
    ASSERT_TRUE(PointerDown(hold));
    // Both switches would refuse a new press; the release, looked up by name, must still find the
    // inactive object.
    hold.setEnabled(false);
    object.SetActive(false);
    EXPECT_TRUE(PointerUpNamed("RaceBtn"));
    EXPECT_FALSE(hold.pressing);
    EXPECT_EQ(events.back(), "up:0");
}

TEST_F(PointerHoldPress, GameCodeMayHoldOrDropTheFlagOnItsOwn) {
    hold.pressing = true; // a boost holds the throttle without a finger
    // Without a finger on the control PointerUp returns false, leaves the flag alone and sends no
    // event.
    EXPECT_FALSE(hold.held());
    EXPECT_FALSE(PointerUp(hold));
    EXPECT_TRUE(hold.pressing);

    ASSERT_TRUE(PointerDown(hold));
    hold.pressing = false; // the boost ends while the finger is still down
    // The release follows the finger, so it lands and fires although the flag is already false.
    // Writing the flag directly adds no events.
    EXPECT_TRUE(PointerUp(hold));
    EXPECT_EQ(events, (std::vector<std::string>{"down:1", "up:0"}));
}

} // namespace
} // namespace tv::ui
