#include "scenes/gameplay/GamePlayCarRoads.h"

#include "game/cars/CarChangerScript.h"
#include "game/cars/CarEnterExitSteps.h"
#include "game/cars/CarEntry.h"
#include "game/driving/GamePlayManager.h"
#include "game/props/PingPong.h"
#include "game/props/rotation.h"
#include "game/zones/ObjectToggle.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarEnterExit.h"
#include "platform/packages/car/CarPrefab.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayLayout.h"

#include <memory>

namespace tv::scenes {
namespace {

using Layout = GamePlayLayout;

constexpr core::Color kSparePaint{0.95f, 0.55f, 0.75f, 1.0f};
// The arrow over the bay bobs and turns so a walker sees it from afar.
constexpr float kMarkerHeight = 3.5f;
constexpr float kMarkerTurnPerFrame = 2.0f;
// The enter button shows while the character stands within the zone around the spare car.
constexpr glm::vec3 kPromptZoneSize{8.0f, 3.0f, 8.0f};
constexpr glm::vec3 kPromptZoneLift{0.0f, 1.5f, 0.0f};
// The display's table places the buttons; the get-in road's exit is swapped for the add-on's while the
// spare car is driven.
constexpr const char* kGetOutButton = "GetOutButton";
// The rewarded request's kind for getting into or out of a car.
constexpr int kCarEnterExitReward = 3;

} // namespace

void GamePlayCarRoads::Build() {
    spareCar();
    carChanger();
}

core::GameObject& GamePlayCarRoads::object(const std::string& name, core::GameObject* parent, glm::vec3 at,
                                           float yaw) {
    return SceneKit::Placed(engine_, name, parent, at, yaw);
}

void GamePlayCarRoads::spareCar() {
    core::GameObject& bay = object("SpareCarBay", nullptr, Layout::kSpareCarBay, 90.0f);
    core::GameObject& car = object("SpareCar", &bay, {});
    car.tag = "Player";
    packages::CarPrefab{}.Build(car);
    // Parked: it stays put until the add-on makes its body dynamic on the way in.
    car.GetComponent<physics::Rigidbody>()->setIsKinematic(true);
    object("Body", &car, {})
        .AddComponent<render::MeshRenderer>()
        .setSharedMaterials({SceneKit::Paint("spare_car_paint", kSparePaint)});
    object("Exhaust", &car, {0.0f, 0.3f, -2.2f}).layer = CarEntry::kHiddenWhileDrivingLayer;

    // The arrow over the car shows from afar and gives way to the enter button by the car; it rides with the
    // zone, which follows the car.
    core::GameObject& zone = promptZone();
    core::GameObject& marker =
        object("SpareCarMarker", &zone, {0.0f, kMarkerHeight - kPromptZoneLift.y, 0.0f});
    marker.AddComponent<render::MeshRenderer>();
    marker.AddComponent<PingPong>();
    marker.AddComponent<rotation>().yRotation = kMarkerTurnPerFrame;
    zone.GetComponent<ObjectToggle>()->object1 = &marker;

    core::GameObject& human = *gpm_.human;
    auto& addOn = human.AddComponent<packages::CarEnterExit>();
    addOn.carPositionMarker = &marker;
    addOn.chaseCamera = gpm_.mainCam->GetComponent<packages::CarCamera>();
    human.AddComponent<CarEnterExitSteps>().gpm = &gpm_;
    enterExitControls(addOn, zone);
}

void GamePlayCarRoads::enterExitControls(packages::CarEnterExit& addOn, core::GameObject& zone) {
    core::GameObject& onFoot = *gpm_.tpsCanvas;
    core::GameObject& driving = *gpm_.raceCanvas;
    const core::Ref<packages::CarEnterExit> road(addOn);
    core::GameObject& prompt = SceneKit::Panel(engine_, "SpareCarPrompt", onFoot);
    ui::Button& enter = SceneKit::Button(engine_, "EnterCarButton", prompt);
    enter.onClick.AddListener([road] {
        if (road) {
            road->GetIn();
        }
    });
    zone.GetComponent<ObjectToggle>()->object2 = &prompt;
    ui::Button& exit = SceneKit::Button(engine_, "ExitCarButton", driving);
    exit.onClick.AddListener([road] {
        if (road) {
            road->GetOut();
        }
    });
    // Each way in or out of the spare car also offers the rewarded video of its own kind.
    for (ui::Button* button : {&enter, &exit}) {
        button->onClick.AddListener(
            ui::Bind(gpm_, &GamePlayManager::showConsoliRewardedAd, kCarEnterExitReward));
    }
    exit.gameObject().SetActive(false);

    // The add-on moves the character and the car; the displays and cameras change over here.
    core::GameObject& getOut = driving.transform().Find(kGetOutButton)->gameObject();
    const auto swapDisplays = [&](ui::Event<packages::CarEnterExit&, packages::CarController&>& when,
                                  bool driven) {
        when.AddListener(ui::Bind(onFoot, &core::GameObject::SetActive, !driven));
        when.AddListener(ui::Bind(driving, &core::GameObject::SetActive, driven));
        when.AddListener(ui::Bind(*gpm_.mainCam, &core::GameObject::SetActive, driven));
        when.AddListener(ui::Bind(exit.gameObject(), &core::GameObject::SetActive, driven));
        when.AddListener(ui::Bind(getOut, &core::GameObject::SetActive, !driven));
    };
    swapDisplays(addOn.onGetIn, true);
    swapDisplays(addOn.onGetOut, false);
    // The prompt's zone goes with the car to wherever the character leaves it.
    const core::Ref<core::GameObject> zoneRef(zone);
    addOn.onGetOut.AddListener([zoneRef](packages::CarEnterExit&, packages::CarController& car) {
        if (zoneRef) {
            zoneRef->transform().setPosition(car.transform().position() + kPromptZoneLift);
        }
    });
}

core::GameObject& GamePlayCarRoads::promptZone() {
    core::GameObject& zone = object("SpareCarZone", nullptr, Layout::kSpareCarBay + kPromptZoneLift);
    auto& box = zone.AddComponent<physics::BoxCollider>();
    box.setSize(kPromptZoneSize);
    box.setIsTrigger(true);
    // A body that gravity leaves alone, so the zone stays put once the character has left it.
    auto& body = zone.AddComponent<physics::Rigidbody>();
    body.setUseGravity(false);
    body.setIsKinematic(true);
    zone.AddComponent<ObjectToggle>().gpm = &gpm_;
    return zone;
}

void GamePlayCarRoads::carChanger() {
    const float along = Layout::kCarChangerAlong;
    const glm::vec3 at = Layout::RingPoint(along) + glm::vec3(0.0f, 1.5f, 0.0f);
    core::GameObject& zone = object("CarChangerZone", nullptr, at, Layout::RingHeading(along));
    zone.tag = "changeCar";
    auto& box = zone.AddComponent<physics::BoxCollider>();
    box.setSize(Layout::kCarChangerZoneSize);
    box.setIsTrigger(true);
    auto& changer = zone.AddComponent<CarChangerScript>();

    // Beside the zone, not under it: the swap switches the zone off and the flash must stay.
    core::GameObject& flash = object("CarSwapFlash", nullptr, at + glm::vec3(0.0f, 1.0f, 0.0f));
    flash.AddComponent<render::ParticleSystem>();
    flash.SetActive(false);
    changer.effect = &flash;

    ui::Button& change = SceneKit::Button(engine_, "ChangeCarButton", *gpm_.raceCanvas);
    change.onClick.AddListener(ui::Bind(changer, &CarChangerScript::carSet));
    // One swap per drive through the scene, as the zone itself goes with it.
    change.onClick.AddListener(ui::Bind(change.gameObject(), &core::GameObject::SetActive, false));
}

} // namespace tv::scenes
