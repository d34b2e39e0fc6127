#include "scenes/menus/MenuSceneFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/SceneNames.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace tv::scenes {
namespace {

using PanelBackdrop = test::MenuSceneFixture;

// Whether the object lies on a panel that opens over the screen.
bool OnAPanel(const core::GameObject& object) {
    for (const core::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<ui::Backdrop>() != nullptr) {
            return true;
        }
    }
    return false;
}

std::vector<core::GameObject*> Controls() {
    std::vector<core::GameObject*> controls;
    for (auto* button : core::FindObjectsOfType<ui::Button>()) {
        controls.push_back(&button->gameObject());
    }
    for (auto* toggle : core::FindObjectsOfType<ui::Toggle>()) {
        controls.push_back(&toggle->gameObject());
    }
    for (auto* slider : core::FindObjectsOfType<ui::Slider>()) {
        controls.push_back(&slider->gameObject());
    }
    for (auto* hold : core::FindObjectsOfType<ui::PointerHold>()) {
        controls.push_back(&hold->gameObject());
    }
    return controls;
}

// Opens `panel` alone among the scene's panels (with the objects it lies in), then puts every panel back.
class OpenAlone {
public:
    explicit OpenAlone(core::GameObject& panel) {
        for (auto* backdrop : core::FindObjectsOfType<ui::Backdrop>(true)) {
            core::GameObject& other = backdrop->gameObject();
            kept_.push_back({&other, other.activeSelf()});
            other.SetActive(false);
        }
        for (core::Transform* at = &panel.transform(); at != nullptr; at = at->parent()) {
            kept_.push_back({&at->gameObject(), at->gameObject().activeSelf()});
            at->gameObject().SetActive(true);
        }
    }
    ~OpenAlone() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
            it->object->SetActive(it->active);
        }
    }
    OpenAlone(const OpenAlone&) = delete;
    OpenAlone& operator=(const OpenAlone&) = delete;

private:
    struct Kept {
        core::GameObject* object;
        bool active;
    };
    std::vector<Kept> kept_;
};

// Every panel that opens over a screen, in every scene of the build and on narrow and wide screens: a touch
// at any control of the screen behind lands on the panel (or on one it brings up over itself).
TEST_F(PanelBackdrop, AnOpenPanelCoversEveryControlOfTheScreenBehindIt) {
    int panels = 0;
    for (int index = 0; index < engine.scenes().sceneCount(); ++index) {
        const std::string scene = engine.scenes().nameOf(index);
        open(scene);
        for (auto* backdrop : core::FindObjectsOfType<ui::Backdrop>(true)) {
            core::GameObject& panel = backdrop->gameObject();
            const OpenAlone opened(panel);
            ++panels;
            for (const glm::vec2 screen : {glm::vec2(960, 720), glm::vec2(1280, 720), glm::vec2(1560, 720)}) {
                const ui::CanvasLayout layout(screen);
                for (const core::GameObject* control : Controls()) {
                    const ui::PlacedElement* placed = layout.Find(*control);
                    // A control off the screen takes no finger anyway.
                    if (OnAPanel(*control) || placed == nullptr ||
                        !ui::ScreenRect{{0, 0}, screen}.Contains(placed->rect.center())) {
                        continue;
                    }
                    const ui::PlacedElement* hit = layout.HitTest(placed->rect.center());
                    EXPECT_TRUE(hit != nullptr && OnAPanel(*hit->object))
                        << scene << ": " << control->name << " can be pressed through " << panel.name
                        << " at " << screen.x << "x" << screen.y;
                }
            }
        }
    }
    EXPECT_GE(panels, 20);
}

// A finger on the real main menu: while a panel is open, a tap where a button of the menu stands does
// nothing.
TEST_F(PanelBackdrop, ATapOnTheMenuBehindAnOpenPanelPressesNothing) {
    services::AnalyticsRecorder recorder;
    open(SceneNames::kMainMenu);
    runFor(1.0);
    ASSERT_TRUE(shown("DailyRewardsWindow"));
    ASSERT_TRUE(tap("StoreButton"));
    EXPECT_FALSE(shown("StorePanel"));
    EXPECT_FALSE(recorder.contains("MainMenu_StoreOpenBTN_Clicked"));

    ASSERT_TRUE(tap("DailyRewardsCrossButton"));
    ASSERT_FALSE(shown("DailyRewardsWindow"));
    ASSERT_TRUE(tap("ExitButton"));
    if (shown("RatingPanel")) {
        ASSERT_TRUE(tap("RatingCloseButton"));
    }
    ASSERT_TRUE(shown("ExitPanel"));
    ASSERT_TRUE(tap("RateUsButton"));
    EXPECT_FALSE(recorder.contains("MainMenu_RateUsBTN_Clicked"));

    ASSERT_TRUE(tap("ExitNoButton"));
    ASSERT_TRUE(tap("StoreButton"));
    EXPECT_TRUE(shown("StorePanel"));
}

} // namespace
} // namespace tv::scenes
