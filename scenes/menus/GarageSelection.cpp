/*
 * Builds the garage in a single pass: a canvas, a small 3D showroom behind it, and the
 * CharacterSelection component that runs the screen. The component's public pointers and lists are
 * filled with the objects made here, and the buttons call back into it through ui::Bind listeners,
 * so it is created before anything is stored in it or bound to it. Helpers make the showroom, its
 * cars and the pop-up notices, and the main function joins them. List order and canvas order both
 * carry meaning: the first ties a car to its panels, the second decides what lies on top.
 */
#include "scenes/menus/GarageSelection.h"

#include "frontend/garage/CharacterSelection.h"
#include "game/cameras/OrbitCam.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"

#include <memory>
#include <string>

namespace tv::scenes {
namespace {

constexpr float kBackdropOpacity = 0.25f;
constexpr int kCarNameSize = 40;
constexpr int kMakerSize = 24;
constexpr core::Color kFloorPaint{0.62f, 0.64f, 0.68f, 1.0f};
constexpr glm::vec3 kCameraAt{0.0f, 2.2f, -7.5f};
constexpr glm::vec3 kLookAt{0.0f, 0.9f, 0.0f};
constexpr glm::vec3 kCarSize{1.8f, 1.3f, 4.2f};
// Gap between the floor's top, at height 0, and the underside of a car's box.
constexpr float kCarClearance = 0.2f;
constexpr float kCarYaw = 150.0f;

// Plain pointers to objects that belong to the scene. They are handed back so the caller can wire
// the close button and store the panel.
struct Notice {
    core::GameObject* panel;
    ui::Text* text;
    ui::Button* close;
};

// A hidden panel with a text and a close button.
Notice MakeNotice(core::Engine& engine, core::GameObject& canvas, const std::string& name,
                  const std::string& text) {
    core::GameObject& panel = SceneKit::Dialog(engine, name, canvas, {0, 0}, {700, 360});
    // Braces evaluate left to right, so the text is created before the button. Both are children
    // of the panel and vanish with it. The button has no listener yet, because the two notices
    // close in different ways.
    Notice notice{&panel, &SceneKit::Text(engine, name + "Text", panel, text, {0, 60}),
                  &SceneKit::Button(engine, name + "CloseButton", panel, {0, -110})};
    panel.SetActive(false);
    return notice;
}

// The showroom: a floor under the car on show, seen from a little above and in front of it.
core::GameObject& Showroom(core::Engine& engine) {
    core::GameObject& showroom = SceneKit::Object(engine, "Showroom");
    // The slab is 0.2 thick and centred at -0.1, which puts its top exactly at height 0, where the
    // cars are placed.
    core::GameObject& floor = SceneKit::Placed(engine, "ShowroomFloor", &showroom, {0.0f, -0.1f, 0.0f});
    floor.AddComponent<physics::BoxCollider>().setSize({30.0f, 0.2f, 30.0f});
    floor.AddComponent<render::MeshRenderer>().setSharedMaterials(
        {SceneKit::Paint("showroom_floor", kFloorPaint)});
    core::GameObject& eye = SceneKit::Placed(engine, "ShowroomCamera", &showroom, kCameraAt);
    eye.AddComponent<render::Camera>();
    eye.transform().LookAt(kLookAt);
    // A drag across the screen turns the camera round the car, about the point it looks at.
    auto& orbit = eye.AddComponent<OrbitCam>();
    // The pivot is the point the camera already looks at, and the distance is measured from the
    // same two constants, about 7.6 units. Change the constants and the orbit still matches the
    // placed view; a typed-in distance would not.
    orbit.target = &SceneKit::Placed(engine, "ShowroomPivot", &showroom, kLookAt).transform();
    orbit.distance = glm::distance(kCameraAt, kLookAt);
    return showroom;
}

// A car on show: its body box and its paint, turned to show its side and front.
core::GameObject& ShowroomCar(core::Engine& engine, core::GameObject& showroom, const std::string& name,
                              int carNumber) {
    // Each car gets the same position and yaw, so the cars overlap while more than one is active.
    // Nothing here hides them; the component reaches them through its characters list.
    core::GameObject& car = SceneKit::Placed(engine, name, &showroom, {}, kCarYaw);
    auto& body = car.AddComponent<physics::BoxCollider>();
    body.setSize(kCarSize);
    // The centre is 0.2 + 0.5 * 1.3 = 0.85, so the box spans heights 0.2 to 1.5.
    body.setCenter({0.0f, kCarClearance + 0.5f * kCarSize.y, 0.0f});
    const auto paint =
        SceneKit::Paint("car_paint_" + std::to_string(carNumber), SceneKit::CarPaint(carNumber));
    SceneKit::Object(engine, "Body", &car).AddComponent<render::MeshRenderer>().setSharedMaterials({paint});
    return car;
}

} // namespace

void BuildGarageSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    // The showroom's floor and the car on show are seen through the garage's backdrop.
    SceneKit::Image(engine, "Background", canvas, "garage_bg", {0, 0}, {1280, 720}).color.a =
        kBackdropOpacity;

    auto& garage = SceneKit::Screen<CharacterSelection>(engine, "CharacterSelection");
    // The first browse on the garage's first frame steps this to car 1.
    garage.currentCharacter = 0;

    core::GameObject& showroom = Showroom(engine);
    // Cars count from 1 but the lists from 0: car 3 is characters[2] and stats[2]. Both lists must
    // grow together to keep that match.
    for (int car = 1; car <= CharacterSelection::kBrowsableCars; ++car) {
        const std::string n = std::to_string(car);
        garage.characters.emplace_back(&ShowroomCar(engine, showroom, "GarageCar" + n, car));
        garage.stats.emplace_back(&SceneKit::Panel(engine, "CarStats" + n, canvas, {-440, 0}, {320, 300}));
    }
    // Car 1 has no watch badge, so this list is one shorter and shifted: car 2 is at index 0, car
    // n at n - 2.
    for (int car = 2; car <= CharacterSelection::kBrowsableCars; ++car) {
        garage.unlockOnWatch.emplace_back(
            &SceneKit::Image(engine, "WatchBadge" + std::to_string(car), canvas, "badge", {440, 120})
                 .gameObject());
    }
    garage.CarName = &SceneKit::Text(engine, "CarName", canvas, "", {0, 280});
    garage.CarName->fontSize = kCarNameSize;
    garage.companyName = &SceneKit::Text(engine, "CompanyName", canvas, "", {0, 230});
    garage.companyName->fontSize = kMakerSize;
    garage.cashText = &SceneKit::Text(engine, "CashText", canvas, "0", {400, 310});
    garage.rewardText = &SceneKit::Text(engine, "RewardText", canvas, "", {300, -330});
    garage.lockImg = &SceneKit::Image(engine, "LockImage", canvas, "lock", {0, 40}).gameObject();
    core::GameObject& price =
        SceneKit::Image(engine, "PriceFrame", canvas, "price_frame", {0, -160}).gameObject();
    garage.priceObj = &price;
    // A child of the price frame, so switching priceObj off takes the cost with it.
    garage.costTxt = &SceneKit::Text(engine, "CostText", price, "");

    ui::Button& select = SceneKit::Button(engine, "SelectCarButton", canvas, {0, -260});
    select.onClick.AddListener(ui::Bind(garage, &CharacterSelection::gameplay));
    garage.selectBtn = &select.gameObject();
    // Unlock lies on the same spot as select. The component holds both objects so that it can
    // switch between them.
    ui::Button& unlock = SceneKit::Button(engine, "UnlockButton", canvas, {0, -260});
    unlock.onClick.AddListener(ui::Bind(garage, &CharacterSelection::buyVehicle));
    garage.unlockBtn = &unlock.gameObject();

    const auto bind = [&](const char* name, glm::vec2 at, void (CharacterSelection::*method)(),
                          glm::vec2 size = {220, 80}) {
        SceneKit::Button(engine, name, canvas, at, size).onClick.AddListener(ui::Bind(garage, method));
    };
    // The top row's buttons are small, side by side in the corner.
    constexpr glm::vec2 kTopButton{150, 60};
    bind("PrevCarButton", {-560, 0}, &CharacterSelection::prevCar);
    bind("NextCarButton", {560, 0}, &CharacterSelection::nextCar);
    bind("RewardCoinsButton", {300, -260}, &CharacterSelection::showConsoliRewardedAd);
    bind("LevelsButton", {-300, -260}, &CharacterSelection::toLevelSelection);
    // At 150 wide and 160 apart these leave a gap of 10; the default width of 220 would make them
    // overlap.
    bind("BackButton", {-560, 310}, &CharacterSelection::toMainMenu, kTopButton);
    bind("ModeButton", {-400, 310}, &CharacterSelection::toModeSelection, kTopButton);
    bind("ProfileButton", {-240, 310}, &CharacterSelection::toProfileSelection, kTopButton);

    const Notice complete = MakeNotice(engine, canvas, "CompletionPanel", "");
    complete.close->onClick.AddListener(ui::Bind(garage, &CharacterSelection::toggleCompletePanel, false));
    garage.completionPanel = complete.panel;
    garage.completeTxt = complete.text;
    const Notice lessCash = MakeNotice(engine, canvas, "LessCashPanel", "Not enough coins");
    // This notice closes by switching its panel off directly, without telling the component, while
    // the completion panel closes through toggleCompletePanel.
    lessCash.close->onClick.AddListener(ui::Bind(*lessCash.panel, &core::GameObject::SetActive, false));
    garage.lessCashPanel = lessCash.panel;
}

} // namespace tv::scenes
