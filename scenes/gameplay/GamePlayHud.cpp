#include "scenes/gameplay/GamePlayHud.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tv::scenes {
namespace {

struct Placement {
    std::string_view name;
    glm::vec2 position; // from the anchor
    glm::vec2 size;
    glm::vec2 anchor = {0.5f, 0.5f}; // on the parent: 0,0 its bottom left, 1,1 its top right
    int fontSize = 0;                // of a text; 0 leaves it as it is
    glm::vec2 pivot = {0.5f, 0.5f};  // what its scale works around
};

// A text that says what a value beside it is, under the same parent and anchor.
struct Label {
    std::string_view value;
    std::string_view words;
    glm::vec2 position;
    glm::vec2 size;
    int fontSize = 20;
};

constexpr glm::vec2 kButton{220, 64};
constexpr glm::vec2 kPedal{130, 130};
constexpr glm::vec2 kLabel{400, 60};
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopRight{1, 1};
constexpr glm::vec2 kBottomLeft{0, 0};
constexpr glm::vec2 kBottom{0.5f, 0};
constexpr glm::vec2 kBottomRight{1, 0};
constexpr glm::vec2 kFill{-1, -1}; // stretched over the whole parent
constexpr int kValueSize = 32;
constexpr int kDriftSize = 56;
constexpr int kDriftLabelSize = 34;

constexpr Placement kPlacements[] = {
    // The main display: the fuel, pause and modes along the top left, the coins at the top right, the drift
    // display and the mission time at the top middle.
    {"PauseButton", {50, -40}, {80, 56}, kTopLeft},
    {"FuelGauge", {260, -40}, {200, 24}, kTopLeft},
    {"DriftModeButton", {480, -40}, {150, 50}, kTopLeft},
    {"RaceModeButton", {640, -40}, {150, 50}, kTopLeft},
    {"ResetButton", {80, -130}, {140, 56}, kTopLeft},
    {"GetOutButton", {80, -230}, {140, 56}, kTopLeft},
    // The spare car's exit takes the get-out button's place; the swap stands beside it.
    {"ExitCarButton", {80, -230}, {140, 56}, kTopLeft},
    {"ChangeCarButton", {240, -230}, {140, 56}, kTopLeft},
    {"CashText", {-110, -40}, {200, 50}, kTopRight, kValueSize},
    {"RewardText", {0, 180}, kLabel},
    // The drift display grows and shrinks with the drift about its top edge; its texts are large, as it is
    // mostly shown at a fraction of its size.
    {"DriftPanel", {0, 0}, {0, 0}, kFill, 0, {0.5f, 1.0f}},
    {"DriftTotal", {0, -170}, {240, 60}, kTop, kDriftSize},
    {"DriftScore", {0, -240}, {240, 60}, kTop, kDriftSize},
    {"DriftMultiplier", {190, -240}, {120, 60}, kTop, kDriftSize},
    {"DriftMultiplierBar", {0, -285}, {300, 16}, kTop},
    {"DriftPraise", {0, -335}, kLabel, kTop, kDriftSize},
    {"CountdownText", {0, -250}, {140, 44}, kTop, kValueSize},
    {"FaderImage", {0, 0}, {0, 0}, kFill},
    // On foot and at the wheel: steering under the left thumb, pedals and nitro under the right, the speed
    // and gear at the bottom middle.
    {"GetInButton", {0, 160}, kButton, kBottom},
    {"EnterCarButton", {0, 160}, kButton, kBottom},
    {"LeftButton", {80, 100}, kPedal, kBottomLeft},
    {"RightButton", {240, 100}, kPedal, kBottomLeft},
    {"GasButton", {-80, 100}, kPedal, kBottomRight},
    {"BrakeButton", {-240, 100}, kPedal, kBottomRight},
    {"HandbrakeButton", {-400, 80}, {120, 90}, kBottomRight},
    {"NitroButton", {-80, 240}, {110, 110}, kBottomRight},
    {"NitroBar", {-80, 310}, {110, 12}, kBottomRight},
    {"NitroCounter", {-175, 250}, {60, 40}, kBottomRight, kValueSize},
    {"SpeedText", {0, 90}, {120, 50}, kBottom, 40},
    {"GearText", {0, 40}, {60, 40}, kBottom, kValueSize},
    // The panels over everything.
    {"PauseTitle", {0, 180}, kLabel},
    {"SettingsButton", {0, -160}, kButton},
    {"SettingsBackButton", {400, 240}, {80, 80}},
    {"FailTitle", {0, 180}, kLabel},
    {"ConfirmTitle", {0, 60}, kLabel},
    {"CompleteTitle", {0, 240}, kLabel},
    {"RateUsTitle", {0, 100}, kLabel},
    {"FuelTitle", {0, 100}, kLabel},
    {"ResumeButton", {0, 80}, kButton},
    {"RestartButton", {0, 0}, kButton},
    {"MainMenuButton", {0, -80}, kButton},
    {"RetryButton", {0, 80}, kButton},
    {"SkipLevelButton", {0, 0}, kButton},
    {"QuitButton", {0, -80}, kButton},
    {"ConfirmYesButton", {-130, -40}, kButton},
    {"ConfirmNoButton", {130, -40}, kButton},
    {"CompleteText", {0, 170}, kLabel},
    {"BonusText", {0, 120}, kLabel},
    {"DoubleRewardButton", {0, 20}, kButton},
    {"NoThanksButton", {0, -60}, kButton},
    {"ContinueButton", {-130, -160}, kButton},
    {"NextLevelButton", {130, -160}, kButton},
    {"RateButton", {-130, 0}, kButton},
    {"RateLaterButton", {130, 0}, kButton},
    {"RefuelButton", {0, 0}, kButton},
    {"ObjectiveText", {0, 90}, {700, 60}},
    {"ObjectiveGoButton", {0, -40}, kButton},
    {"MissionName", {0, 50}, kLabel},
    {"MissionOfferTimer", {0, 10}, {200, 40}},
    {"AcceptMissionButton", {-130, -60}, kButton},
    {"DeclineMissionButton", {130, -60}, kButton},
};

constexpr Label kLabels[] = {
    {"FuelGauge", "Fuel", {130, -40}, {70, 30}},
    {"CashText", "Coins", {-250, -40}, {90, 30}},
    {"DriftTotal", "Drift total", {-240, -170}, {220, 50}, kDriftLabelSize},
    {"DriftScore", "Drift", {-200, -240}, {140, 50}, kDriftLabelSize},
    {"DriftMultiplier", "multiplier", {330, -240}, {160, 50}, kDriftLabelSize},
    {"CountdownText", "Time", {-110, -250}, {80, 30}},
    {"NitroCounter", "Nitro", {-175, 220}, {80, 24}},
    {"SpeedText", "km/h", {95, 90}, {70, 30}},
    {"GearText", "Gear", {-75, 40}, {70, 30}},
};

void Put(ui::RectTransform& rect, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
         glm::vec2 pivot = {0.5f, 0.5f}) {
    const bool fill = anchor == kFill;
    rect.anchorMin = fill ? glm::vec2(0.0f) : anchor;
    rect.anchorMax = fill ? glm::vec2(1.0f) : anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    rect.pivot = pivot;
}

const Placement* PlacementOf(std::string_view name) {
    for (const Placement& placement : kPlacements) {
        if (placement.name == name) {
            return &placement;
        }
    }
    return nullptr;
}

} // namespace

void GamePlayHud::Place(core::Engine& engine) {
    std::vector<core::GameObject*> labelled;
    for (const auto& object : engine.objects()) {
        const Placement* placement = PlacementOf(object->name);
        auto* rect = object->GetComponent<ui::RectTransform>();
        if (placement == nullptr || rect == nullptr) {
            continue;
        }
        Put(*rect, placement->anchor, placement->position, placement->size, placement->pivot);
        if (auto* text = object->GetComponent<ui::Text>(); text != nullptr && placement->fontSize > 0) {
            text->fontSize = placement->fontSize;
        }
        labelled.push_back(object.get());
    }
    for (core::GameObject* value : labelled) {
        for (const Label& label : kLabels) {
            if (label.value != value->name || value->transform().parent() == nullptr) {
                continue;
            }
            ui::Text& words =
                SceneKit::Text(engine, value->name + "Label", value->transform().parent()->gameObject(),
                               std::string(label.words));
            words.fontSize = label.fontSize;
            Put(*words.GetComponent<ui::RectTransform>(), PlacementOf(label.value)->anchor, label.position,
                label.size);
        }
    }
}

} // namespace tv::scenes
