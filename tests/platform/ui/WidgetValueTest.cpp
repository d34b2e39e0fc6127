/*
 * Checks the value rules of fill images, sliders and toggles: what is clamped, what is refused and
 * when listeners are told. Direct setters stand for game code, while SetSlider, SetToggle and
 * Click stand for the player and also respect interactable. The WithoutNotify setters prepare a
 * state silently, so the recorded calls come from the step under test.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tv::ui {
namespace {

using Widgets = test::EngineFixture;

TEST_F(Widgets, FillAmountStaysWithinZeroAndOne) {
    auto& bar = make("Bar").AddComponent<Image>();
    test::LogCapture log;
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float set;
        float read;
    } cases[] = {{0.35f, 0.35f}, {-0.2f, 0.0f}, {1.7f, 1.0f},
                 {inf, 1.0f},    {-inf, 0.0f},  {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Starts each case from a value that none of them expects. Otherwise a NaN that was merely
        // ignored would still read the 0 left by the negative infinity before it.
        bar.setFillAmount(0.5f);
        bar.setFillAmount(c.set);
        EXPECT_EQ(bar.fillAmount(), c.read);
    }
    EXPECT_TRUE(log.contains("not a number"));
}

class SliderValues : public test::EngineFixture {
protected:
    Slider& slider = make("Sensitivity").AddComponent<Slider>();
    std::vector<float> heard;
    // The listener is added last, so setting the range and the starting value leaves the record
    // empty.
    void SetUp() override {
        slider.setMinValue(0.0f);
        slider.setMaxValue(2.0f);
        slider.SetValueWithoutNotify(1.0f);
        slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};

TEST_F(SliderValues, ClampsAndTellsListenersOnlyOfChanges) {
    const struct {
        float set;
        float read;
        bool heard;
    } cases[] = {{1.5f, 1.5f, true}, {1.0f, 1.0f, false}, {5.0f, 2.0f, true}, {-3.0f, 0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Back to 1 without a call, which makes the 1.0 case a real "no change".
        slider.SetValueWithoutNotify(1.0f);
        heard.clear();
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.read);
        EXPECT_EQ(heard, c.heard ? std::vector<float>{c.read} : std::vector<float>{});
    }
    heard.clear();
    // The last case left the value at 0, so this is a change and is heard.
    slider.setValue(2.0f);
    slider.setValue(9.0f); // clamps to the same 2: no second call
    EXPECT_EQ(heard, std::vector<float>{2.0f});
}

TEST_F(SliderValues, ARangeMovedUnderTheValuePullsItBackAndNaNChangesNothing) {
    // The value was 1, above the new maximum, so it drops to 0.5 and listeners hear of it although
    // setValue was not called.
    slider.setMaxValue(0.5f);
    EXPECT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(heard, std::vector<float>{0.5f});

    test::LogCapture log;
    heard.clear();
    // Unlike a fill amount, which turns NaN into 0, a slider keeps its old value, stays silent and
    // logs an error.
    slider.setValue(std::nanf(""));
    EXPECT_EQ(slider.value(), 0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.containsError("not a number"));
    EXPECT_FALSE(SetSlider(slider, std::nanf("")));

    slider.setMinValue(3.0f); // upside down: the value rests on the minimum, nothing undefined
    EXPECT_EQ(slider.value(), 3.0f);
}

TEST_F(SliderValues, ThePlayerCanNotSlideAWidgetThatIsNotInteractable) {
    slider.interactable = false;
    test::LogCapture log;
    EXPECT_FALSE(SetSlider(slider, 1.5f));
    EXPECT_EQ(slider.value(), 1.0f);
    slider.interactable = true;
    // The refused attempt left the value at 1 and told no listener, so the one recorded call
    // belongs to this line.
    EXPECT_TRUE(SetSliderNamed("Sensitivity", 1.5f));
    EXPECT_EQ(heard, std::vector<float>{1.5f});
}

TEST_F(Widgets, ToggleTellsItsListenersOfEachRealChange) {
    auto& toggle = make("Audio").AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    EXPECT_TRUE(Click(toggle));           // a tap flips
    EXPECT_TRUE(SetToggle(toggle, true)); // already on: lands, nothing to tell
    // Turned off silently, so the next call is a real change; that is why the record holds true
    // twice with no false between.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(SetToggleNamed("Audio", true));
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));

    test::LogCapture log;
    toggle.interactable = false;
    EXPECT_FALSE(Click(toggle));
    EXPECT_TRUE(toggle.isOn());
}

} // namespace
} // namespace tv::ui
