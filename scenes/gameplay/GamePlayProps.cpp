/*
 * Hangs the small props and helper components on a scene that already stands, reaching it through
 * the gameplay manager. The steps do not use each other's results, but they follow the manager's
 * pointers and look children up by name without a check, so the character, canvases, mission
 * offer, traffic and cut-scenes must exist first. The sign culling and the banner fade are stored
 * back in the manager, and button clicks drive both of them later.
 */
#include "scenes/gameplay/GamePlayProps.h"

#include "game/cameras/CameraFollow.h"
#include "game/cameras/SmoothMouseLook.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/props/DestructibleObject.h"
#include "game/props/FadeInFadeOutImageController.h"
#include "game/props/IKHandling.h"
#include "game/props/LookAtMe.h"
#include "game/props/ObjectCullingByDistance.h"
#include "game/props/RadialLoadingBar.h"
#include "game/props/RaycastOperation.h"
#include "game/props/ScalingObject.h"
#include "game/props/SceneLoader.h"
#include "game/props/StraightTraffic.h"
#include "game/props/TrafficData.h"
#include "game/props/ZoomInZoomOut.h"
#include "platform/anim/Animator.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayLayout.h"

namespace tv::scenes {
namespace {

using Layout = GamePlayLayout;

// Five cones 3 m apart make a row 12 m long, from x = -110 to x = -98.
constexpr int kCones = 5;
constexpr float kConeSpacing = 3.0f;
constexpr glm::vec3 kConeSize{0.4f, 0.7f, 0.4f};
constexpr glm::vec2 kBannerAt{0.0f, 120.0f};
constexpr glm::vec2 kBannerSize{500.0f, 80.0f};
// Where the character's right hand rests, in its own frame.
constexpr glm::vec3 kRightHandHold{0.3f, 1.0f, 0.35f};
// The finish cut-scene's camera keeps this far behind and above the car on stage.
constexpr glm::vec3 kCutSceneCameraOffset{0.0f, 3.0f, -8.0f};

} // namespace

void GamePlayProps::Build() {
    cones();
    footpathSigns();
    missionBanner();
    characterHand();
    traffic();
    cameras();
}

core::GameObject& GamePlayProps::object(const std::string& name, core::GameObject* parent, glm::vec3 at) {
    return SceneKit::Placed(engine_, name, parent, at);
}

void GamePlayProps::cones() {
    // Built switched off and switched on as the scene starts, so the bodies settle in a world that is whole.
    core::GameObject& row = object("ConeRow", nullptr, Layout::kConeRow);
    for (int i = 0; i < kCones; ++i) {
        // The cone's centre is lifted by 0.35, half its height of 0.7, so that it stands on the
        // ground instead of sinking into it.
        core::GameObject& cone =
            object("Cone" + std::to_string(i + 1), &row, {kConeSpacing * static_cast<float>(i), 0.35f, 0.0f});
        cone.AddComponent<render::MeshRenderer>();
        cone.transform().setLocalScale(kConeSize);
        cone.AddComponent<physics::BoxCollider>();
        // Kinematic, so that neither gravity nor a contact moves the cone while it is merely
        // standing there.
        cone.AddComponent<physics::Rigidbody>().setIsKinematic(true);
        cone.AddComponent<DestructibleObject>();
    }
    row.SetActive(false);
    // The loader sits on an object of its own, because a component on the switched-off row or
    // below it would not run to switch the row on.
    object("ConeRowLoader", nullptr, Layout::kConeRow).AddComponent<SceneLoader>().parentObj = &row;
}

void GamePlayProps::footpathSigns() {
    core::GameObject& signs = object("FootpathSigns", nullptr, Layout::kFootpathSigns);
    core::GameObject& carPark = object("CarParkSign", &signs, {0.0f, 2.5f, 0.0f});
    carPark.AddComponent<render::MeshRenderer>();
    carPark.AddComponent<ScalingObject>();
    core::GameObject& help = object("HelpSign", &signs, {4.0f, 2.5f, 0.0f});
    help.AddComponent<render::MeshRenderer>();
    help.AddComponent<LookAtMe>().gpm = &gpm_;

    // The signs are for walkers: the get-in road switches them off at the wheel and on again on foot.
    auto& culling = signs.AddComponent<ObjectCullingByDistance>();
    // The component lives on the parent and culls only the two child signs, so it stays active
    // itself while they are hidden.
    culling.gpm = &gpm_;
    culling.player = &gpm_.human->transform();
    culling.objectsToCull = {&carPark, &help};
    gpm_.OCBD = &culling;
    core::Transform& onFoot = gpm_.tpsCanvas->transform();
    core::Transform& driving = gpm_.raceCanvas->transform();
    // The names must match the canvases exactly: the get-in button is nested inside its prompt,
    // while the get-out button hangs directly under the driving canvas. A renamed object makes the
    // lookup come back empty, and the next step of the chain dereferences it.
    onFoot.Find("GetInPrompt")
        ->Find("GetInButton")
        ->GetComponent<ui::Button>()
        ->onClick.AddListener(ui::Bind(culling, &ObjectCullingByDistance::CarOff, false));
    driving.Find("GetOutButton")
        ->GetComponent<ui::Button>()
        ->onClick.AddListener(ui::Bind(culling, &ObjectCullingByDistance::CarOff, true));
}

void GamePlayProps::missionBanner() {
    ui::Image& banner =
        SceneKit::Image(engine_, "MissionBanner", *gpm_.mainCanvas, "mission_banner", kBannerAt, kBannerSize);
    banner.raycastTarget = false; // see-through to touches while it fades
    auto& fade = banner.gameObject().AddComponent<FadeInFadeOutImageController>();
    fade.image = &banner;
    gpm_.FD = &fade;
    // Accepting a mission is what sets the banner going; this adds a listener beside those the
    // button already has.
    gpm_.Mm->acceptButton->onClick.AddListener(ui::Bind(fade, &FadeInFadeOutImageController::FadeInAndOut));

    // The nitro refill's ring: a placeholder that holds its bar.
    gpm_.radialBar->AddComponent<RadialLoadingBar>().loadingBar = &gpm_.loadingBar->transform();
}

void GamePlayProps::characterHand() {
    core::GameObject& human = *gpm_.human;
    core::GameObject& body = object("CharacterBody", &human, {});
    body.AddComponent<anim::Animator>();
    auto& hand = body.AddComponent<IKHandling>();
    // The hold is a child of the character and not of the animated body, so the target follows the
    // character's position and turn but not the body's animation.
    hand.IKTarget = &object("RightHandHold", &human, kRightHandHold).transform();
}

void GamePlayProps::traffic() {
    // Looks at direct children only and passes over those without a vehicle marker. It runs once,
    // so a car added under this parent afterwards gets neither component.
    for (core::Transform* child : gpm_.lm->traffic->transform().children()) {
        if (child->GetComponent<packages::VehicleMarker>() != nullptr) {
            child->gameObject().AddComponent<TrafficData>();
            child->gameObject().AddComponent<StraightTraffic>();
        }
    }
}

void GamePlayProps::cameras() {
    core::GameObject& onFoot = *gpm_.TPSCam;
    onFoot.AddComponent<ZoomInZoomOut>();
    onFoot.AddComponent<SmoothMouseLook>();
    gpm_.mainCam->AddComponent<RaycastOperation>();

    // Only the first cut-scene checkpoint is set up, and the list must not be empty. The camera
    // and the car it follows are both looked up under that one checkpoint, so they have to be its
    // children.
    core::Transform& finish = gpm_.lm->cutsceneCheckpoints.front()->transform();
    auto& follow = finish.Find("FinishCutSceneCamera")->gameObject().AddComponent<CameraFollow>();
    follow.target = finish.Find("CutSceneCar");
    follow.offset = kCutSceneCameraOffset;
}

} // namespace tv::scenes
