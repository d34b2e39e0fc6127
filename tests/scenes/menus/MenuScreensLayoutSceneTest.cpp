#include "MenuSceneFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "state/SceneNames.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tv::scenes {
namespace {

// Each screen of the front end as it first shows: no two of its buttons cover one another, so a finger
// on what reads as one button never presses its neighbour.
class MenuScreensLayout : public test::MenuSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A finger at the element's centre lands on it or on something on it, not on a panel over it.
    static bool pressable(const ui::CanvasLayout& layout, const ui::PlacedElement& placed) {
        const ui::PlacedElement* hit = layout.HitTest(placed.rect.center());
        for (const core::Transform* at = hit ? &hit->object->transform() : nullptr; at; at = at->parent()) {
            if (&at->gameObject() == placed.object) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(MenuScreensLayout, NoTwoButtonsOverlap) {
    open(GetParam());
    const ui::CanvasLayout layout(ui::CanvasLayout::kReferenceResolution);
    std::vector<const ui::PlacedElement*> buttons;
    for (const ui::PlacedElement& placed : layout.elements()) {
        if (placed.object->GetComponent<ui::Button>() != nullptr && pressable(layout, placed)) {
            buttons.push_back(&placed);
        }
    }
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const glm::vec2 overlap = glm::min(buttons[i]->rect.max, buttons[j]->rect.max) -
                                      glm::max(buttons[i]->rect.min, buttons[j]->rect.min);
            EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f)
                << buttons[i]->object->name << " and " << buttons[j]->object->name << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, MenuScreensLayout,
                         ::testing::Values(SceneNames::kMainMenu, SceneNames::kModeSelection,
                                           SceneNames::kVehicleSelection, SceneNames::kGarageSelection,
                                           SceneNames::kLevelSelection, SceneNames::kTrackSelection,
                                           SceneNames::kKitMenu),
                         [](const ::testing::TestParamInfo<const char*>& each) {
                             return std::string(each.param);
                         });

} // namespace
} // namespace tv::scenes
