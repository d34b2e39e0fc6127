/*
 * Gives the driving scene's interface elements their position and size from one fixed table,
 * matched by object name. Place walks the engine's objects and writes the rectangle of each match,
 * so it has to run once the elements exist; one created afterwards keeps whatever rectangle it
 * had. The names are the only link to the code that builds the elements, so a name changed on one
 * side alone leaves its element unplaced without any error.
 */
#include "scenes/gameplay/GamePlayHud.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace tv::scenes {
namespace {

struct Placement {
    std::string_view name;
    glm::vec2 position; // from the canvas centre
    glm::vec2 size;
};

// Buttons 64 high and stacked 80 apart leave a gap of 16. A pair at x -130 and 130 spans -240 to
// -20 and 20 to 240, leaving 40 between them, so a larger size here needs wider offsets in the
// table.
constexpr glm::vec2 kButton{220, 64};
constexpr glm::vec2 kPedal{130, 130};
constexpr glm::vec2 kLabel{400, 60};

// With the origin at the centre the canvas ends at 640 across and 360 up or down. The gas pedal at
// (560, -260), 130 square, reaches x 625 and y -325, which leaves margins of 15 and 35.
constexpr Placement kPlacements[] = {
    // The main display.
    {"CashText", {470, 320}, {300, 60}},
    {"FuelGauge", {-470, 320}, {240, 24}},
    {"RewardText", {0, 180}, kLabel},
    {"NitroCounter", {570, -90}, {80, 40}},
    {"NitroBar", {440, -90}, {160, 16}},
    {"ResetButton", {-560, 230}, {120, 56}},
    {"PauseButton", {-590, 320}, {80, 56}},
    {"DriftScore", {0, 270}, kLabel},
    {"DriftTotal", {0, 310}, kLabel},
    {"DriftMultiplier", {160, 270}, {120, 40}},
    {"DriftPraise", {0, 220}, kLabel},
    {"DriftMultiplierBar", {0, 245}, {240, 12}},
    {"FaderImage", {0, 0}, {1280, 720}},
    // On foot and at the wheel.
    {"GetInButton", {0, -200}, kButton},
    {"GasButton", {560, -260}, kPedal},
    {"BrakeButton", {400, -260}, kPedal},
    {"HandbrakeButton", {240, -280}, {120, 90}},
    {"NitroButton", {560, -120}, {110, 110}},
    {"LeftButton", {-560, -260}, kPedal},
    {"RightButton", {-400, -260}, kPedal},
    {"GetOutButton", {-560, 120}, {140, 56}},
    {"SpeedText", {0, -270}, {200, 40}},
    {"GearText", {0, -310}, {200, 40}},
    {"DriftModeButton", {-240, 320}, {150, 50}},
    {"RaceModeButton", {-80, 320}, {150, 50}},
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
    {"CountdownText", {0, 250}, {200, 50}},
    {"MissionName", {0, 50}, kLabel},
    {"MissionOfferTimer", {0, 10}, {200, 40}},
    {"AcceptMissionButton", {-130, -60}, kButton},
    {"DeclineMissionButton", {130, -60}, kButton},
};

} // namespace

void GamePlayHud::Place(core::Engine& engine) {
    for (const auto& object : engine.objects()) {
        for (const Placement& placement : kPlacements) {
            if (object->name != placement.name) {
                continue;
            }
            // An object that carries a listed name but no RectTransform is passed over.
            if (auto* rect = object->GetComponent<ui::RectTransform>()) {
                rect->anchoredPosition = placement.position;
                rect->sizeDelta = placement.size;
            }
        }
    }
}

} // namespace tv::scenes
