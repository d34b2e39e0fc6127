/*
 * Builds the garage scene in one pass: a canvas, the CharacterSelection component that runs the
 * screen, a showroom with one object per browsable car, and the widgets around it. The component
 * is created early because later steps store pointers in it or bind buttons to its methods. A tap
 * then goes from a button's onClick listener to the component, or straight to a panel to hide it.
 * The lists are filled in car order, so their indices carry meaning.
 */
#include "scenes/GarageSelection.h"

#include "frontend/garage/CharacterSelection.h"
#include "game/cameras/OrbitCam.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"

#include <string>

namespace tv::scenes {
namespace {

// Behind and a little above the car on show, looking down at it.
constexpr glm::vec3 kCameraStart{0.0f, 2.0f, -6.0f};

// What a caller needs after MakeNotice: the panel to show or hide, the text to rewrite, and the
// close button, which still has no listener. These are plain pointers to objects made through the
// engine, and nothing here frees them.
struct Notice {
    core::GameObject* panel;
    ui::Text* text;
    ui::Button* close;
};

// A hidden panel with a text and a close button.
Notice MakeNotice(core::Engine& engine, core::GameObject& canvas, const std::string& name,
                  const std::string& text) {
    core::GameObject& panel = SceneKit::Dialog(engine, name, canvas, {0, 0}, {700, 360});
    Notice notice{&panel, &SceneKit::Text(engine, name + "Text", panel, text, {0, 60}),
                  &SceneKit::Button(engine, name + "CloseButton", panel, {0, -110})};
    panel.SetActive(false);
    return notice;
}

// The camera on the car on show, which the player turns around it by dragging across the screen.
void ShowroomCamera(core::Engine& engine, core::GameObject& showroom) {
    core::GameObject& camera = SceneKit::Object(engine, "GarageCamera");
    camera.tag = "MainCamera";
    camera.transform().setPosition(kCameraStart);
    camera.transform().LookAt(showroom.transform().position());
    camera.AddComponent<render::Camera>();
    auto& orbit = camera.AddComponent<OrbitCam>();
    orbit.target = &showroom.transform();
    // LookAt aims at the showroom, but this length is taken from the origin: sqrt(0 + 4 + 36),
    // about 6.32. The two agree while the showroom stands at the origin, so moving it means
    // measuring from its position instead.
    orbit.distance = glm::length(kCameraStart);
}

} // namespace

void BuildGarageSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "garage_bg", {0, 0}, {1280, 720});

    core::GameObject& holder = SceneKit::Object(engine, "CharacterSelection");
    auto& click = holder.AddComponent<audio::AudioSource>();
    click.clip = {"button_click", 0.1f};
    auto& garage = holder.AddComponent<CharacterSelection>();
    garage.btnSound = &click;
    // The first browse on the garage's first frame steps this to car 1.
    garage.currentCharacter = 0;

    core::GameObject& showroom = SceneKit::Object(engine, "Showroom");
    ShowroomCamera(engine, showroom);
    for (int car = 1; car <= CharacterSelection::kBrowsableCars; ++car) {
        const std::string n = std::to_string(car);
        // Car n is at index n - 1 in both characters and stats. The stats panels all lie on the
        // same spot, and none of them is hidden here.
        garage.characters.emplace_back(&SceneKit::Object(engine, "GarageCar" + n, &showroom));
        garage.stats.emplace_back(&SceneKit::Panel(engine, "CarStats" + n, canvas, {-440, 0}, {320, 300}));
    }
    // Car 1 gets no watch badge, so this list starts at car 2 and car n is at index n - 2, one
    // lower than in the two lists above.
    for (int car = 2; car <= CharacterSelection::kBrowsableCars; ++car) {
        garage.unlockOnWatch.emplace_back(
            &SceneKit::Image(engine, "WatchBadge" + std::to_string(car), canvas, "badge", {440, 120})
                 .gameObject());
    }
    garage.CarName = &SceneKit::Text(engine, "CarName", canvas, "", {0, 280});
    garage.companyName = &SceneKit::Text(engine, "CompanyName", canvas, "", {0, 230});
    garage.cashText = &SceneKit::Text(engine, "CashText", canvas, "0", {480, 310});
    garage.rewardText = &SceneKit::Text(engine, "RewardText", canvas, "", {300, -330});
    garage.lockImg = &SceneKit::Image(engine, "LockImage", canvas, "lock", {0, 40}).gameObject();
    // The cost text is a child of the frame, so hiding priceObj takes both off the screen.
    core::GameObject& price =
        SceneKit::Image(engine, "PriceFrame", canvas, "price_frame", {0, -160}).gameObject();
    garage.priceObj = &price;
    garage.costTxt = &SceneKit::Text(engine, "CostText", price, "");

    // The select and unlock buttons share one spot, so they are only usable one at a time. The
    // garage gets both objects, not just their clicks.
    ui::Button& select = SceneKit::Button(engine, "SelectCarButton", canvas, {0, -260});
    select.onClick.AddListener(ui::Bind(garage, &CharacterSelection::gameplay));
    garage.selectBtn = &select.gameObject();
    ui::Button& unlock = SceneKit::Button(engine, "UnlockButton", canvas, {0, -260});
    unlock.onClick.AddListener(ui::Bind(garage, &CharacterSelection::buyVehicle));
    garage.unlockBtn = &unlock.gameObject();

    // Fits only methods without arguments; toggleCompletePanel takes a value and is bound
    // separately below.
    const auto bind = [&](const char* name, glm::vec2 at, void (CharacterSelection::*method)()) {
        SceneKit::Button(engine, name, canvas, at).onClick.AddListener(ui::Bind(garage, method));
    };
    bind("PrevCarButton", {-560, 0}, &CharacterSelection::prevCar);
    bind("NextCarButton", {560, 0}, &CharacterSelection::nextCar);
    bind("RewardCoinsButton", {300, -260}, &CharacterSelection::showConsoliRewardedAd);
    bind("LevelsButton", {-300, -260}, &CharacterSelection::toLevelSelection);
    bind("BackButton", {-560, 310}, &CharacterSelection::toMainMenu);
    bind("ModeButton", {-420, 310}, &CharacterSelection::toModeSelection);
    bind("ProfileButton", {-280, 310}, &CharacterSelection::toProfileSelection);

    const Notice complete = MakeNotice(engine, canvas, "CompletionPanel", "");
    complete.close->onClick.AddListener(ui::Bind(garage, &CharacterSelection::toggleCompletePanel, false));
    garage.completionPanel = complete.panel;
    garage.completeTxt = complete.text;
    const Notice lessCash = MakeNotice(engine, canvas, "LessCashPanel", "Not enough coins");
    // Hides the panel directly, with no CharacterSelection method in between.
    lessCash.close->onClick.AddListener(ui::Bind(*lessCash.panel, &core::GameObject::SetActive, false));
    garage.lessCashPanel = lessCash.panel;
}

} // namespace tv::scenes
