/*
 * Follows a simulated click from the Click and ClickNamed calls through the button's reachability
 * checks to its listeners. The tests build a button below a panel, change one condition, click,
 * and then compare the return value, the listener calls and the captured log. The return value
 * tells whether the click reached the button, not what became of its listeners. Destroyed objects
 * stay readable until the next step, and several tests depend on that delay.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace tv::ui {
namespace {

// A button under a panel, with an image as its pointer target.
struct Fixture {
    core::GameObject* panel;
    core::GameObject* object;
    Button* button;
    Image* image;
};

class ClickRoute : public test::EngineFixture {
protected:
    test::LogCapture log;
    int clicks = 0;

    // The counting listener comes first in the button's list, ahead of those a test adds. Each
    // call makes a new panel, so two buttons of one name can be switched on and off separately.
    // The returned pointers do not own the objects.
    Fixture makeButton(const std::string& name = "PlayBtn") {
        auto& panel = make("Panel");
        auto& object = make(name);
        object.transform().SetParent(&panel.transform());
        auto& image = object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.AddListener([this] { ++clicks; });
        return {&panel, &object, &button, &image};
    }
};

// One way to block a click. The reason is a fragment that the log must contain when the click does
// not land; it goes unchecked for the case that lands.
struct BlockCase {
    const char* label;
    std::function<void(Fixture&)> arrange;
    bool lands;
    const char* reason;
};

TEST_F(ClickRoute, LandsOnlyOnALiveReachableButton) {
    const std::vector<BlockCase> cases = {
        {"reachable", [](Fixture&) {}, true, ""},
        {"object off", [](Fixture& f) { f.object->SetActive(false); }, false, "inactive"},
        {"parent off", [](Fixture& f) { f.panel->SetActive(false); }, false, "inactive"},
        {"button disabled", [](Fixture& f) { f.button->setEnabled(false); }, false, "disabled"},
        {"not interactable", [](Fixture& f) { f.button->interactable = false; }, false, "not interactable"},
        {"image disabled", [](Fixture& f) { f.image->setEnabled(false); }, false, "graphic is disabled"},
        {"image not a target", [](Fixture& f) { f.image->raycastTarget = false; }, false, "raycast target"},
        {"destroyed this frame", [](Fixture& f) { core::Destroy(f.object); }, false, "destroyed"},
    };
    // The counter and the log are cleared before each case, so a reason logged by an earlier one
    // cannot satisfy a later check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        clicks = 0;
        log.clear();
        Fixture f = makeButton();
        c.arrange(f);
        // In the last case the button is already marked for destruction, but no step has run
        // since, so the reference is still usable and the refusal can be logged.
        EXPECT_EQ(Click(*f.button), c.lands);
        EXPECT_EQ(clicks, c.lands ? 1 : 0);
        if (!c.lands) {
            EXPECT_TRUE(log.contains(c.reason)) << "log should say why";
        }
        core::Destroy(f.panel);
        step();
    }
}

TEST_F(ClickRoute, ListenersRunInOrderAsTheyStoodWhenTheClickBegan) {
    Fixture f = makeButton();
    std::vector<std::string> calls;
    // Drops the counting listener from makeButton so that the recorded order holds just this
    // test's calls.
    f.button->onClick.RemoveAllListeners();
    f.button->onClick.AddListener([&] { calls.push_back("first"); });
    // Adds another listener on every run. The first click leaves it for later; the second runs
    // that one and appends one more, which again has to wait, so "added" appears once in the
    // second result.
    f.button->onClick.AddListener([&] {
        calls.push_back("second");
        f.button->onClick.AddListener([&] { calls.push_back("added"); });
    });
    // AddListener returns an id, and RemoveListener takes it to remove this one entry.
    const int removed = f.button->onClick.AddListener([&] { calls.push_back("third"); });

    ASSERT_TRUE(Click(*f.button));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));

    calls.clear();
    f.button->onClick.RemoveListener(removed);
    Click(*f.button);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(ClickRoute, ListenerThatSwitchesOffItsOwnPanelStillFinishesTheClick) {
    Fixture f = makeButton();
    int after = 0;
    // The button becomes unreachable halfway through its own click. Reachability is decided before
    // the listeners run, so the next one is still called, and the second Click is refused.
    f.button->onClick.AddListener([&] { f.panel->SetActive(false); });
    f.button->onClick.AddListener([&] { ++after; });
    EXPECT_TRUE(Click(*f.button));
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(Click(*f.button));
}

// Records the bound argument of each call, so a test can see both that the call arrived and with
// what value.
struct Target : core::Behaviour {
    std::vector<int> received;
    void Pick(int value) { received.push_back(value); }
};

TEST_F(ClickRoute, BoundCallsPassTheirArgumentsAndSkipADestroyedTarget) {
    Fixture f = makeButton();
    auto& target = make("Menu").AddComponent<Target>();
    f.button->onClick.AddListener(Bind(target, &Target::Pick, 3));
    Click(*f.button);
    EXPECT_EQ(target.received, std::vector<int>{3});

    // Before the step the target is marked destroyed but still in memory. The binding skips it and
    // logs that, while the click counts as landed because the button itself is fine.
    core::Destroy(&target.gameObject());
    EXPECT_TRUE(Click(*f.button));
    EXPECT_TRUE(log.contains("destroyed"));
    step(); // the target's memory is gone now; the binding must not reach it
    EXPECT_TRUE(Click(*f.button));
}

TEST_F(ClickRoute, ClickNamedPicksTheActiveButtonOfThatName) {
    // The inactive button is created first, so a lookup that stopped at the first match would pick
    // the wrong one.
    Fixture hidden = makeButton("OkBtn");
    hidden.object->SetActive(false);
    Fixture shown = makeButton("OkBtn");
    // The fixture's shared counter would rise for either button; this one belongs to the shown
    // button alone.
    int shownClicks = 0;
    shown.button->onClick.AddListener([&] { ++shownClicks; });

    EXPECT_TRUE(ClickNamed("OkBtn"));
    EXPECT_EQ(shownClicks, 1);

    // With both buttons of that name inactive, the lookup has none to prefer and the log gives the
    // reason for the refusal.
    shown.object->SetActive(false);
    EXPECT_FALSE(ClickNamed("OkBtn"));
    EXPECT_TRUE(log.contains("'OkBtn' did not land: the object is inactive"));
    make("Label").AddComponent<Text>();
    // A name can fail in two ways: the object exists without a Button, or there is no such object.
    // Both return false.
    EXPECT_FALSE(ClickNamed("Label"));
    EXPECT_FALSE(ClickNamed("Nowhere"));
    EXPECT_TRUE(log.contains("no object of that name has a Button"));
}

} // namespace
} // namespace tv::ui
