/*
 * Builds the surroundings of the road: the walkable surface and the lines that lead the character,
 * then the trigger zones and their signs. Small helpers place objects, boards, posts and trigger
 * boxes, and each step attaches the component that reacts in play. The ground and the first
 * mission's start are found by name, and a missing one is passed over, whereas the character is
 * taken from the gameplay manager and must be there. The ground layer set with the surface is the
 * one the path drawer's mask selects, so the two have to change together.
 */
#include "scenes/gameplay/GamePlayRoadside.h"

#include "game/driving/GamePlayManager.h"
#include "game/paths/DrawAndStopInputs.h"
#include "game/paths/GuidingLine.h"
#include "game/paths/NavmeshPathDraw.h"
#include "game/props/moveObstacle.h"
#include "game/zones/ObjectToggle.h"
#include "game/zones/Obstacles.h"
#include "game/zones/pickcheckpoint.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayLayout.h"

#include <memory>

namespace tv::scenes {
namespace {

using Layout = GamePlayLayout;

// The water's square is no ground to walk or drive on.
constexpr glm::vec2 kWaterMin{Layout::kWaterCentre.x - Layout::kWaterSize.x / 2.0f,
                              Layout::kWaterCentre.z - Layout::kWaterSize.z / 2.0f};
// With a centre of 260 and a size of 60, the square runs from 230 to 290 in both x and z.
constexpr glm::vec2 kWaterMax{Layout::kWaterCentre.x + Layout::kWaterSize.x / 2.0f,
                              Layout::kWaterCentre.z + Layout::kWaterSize.z / 2.0f};
// The path's corners lie on the surface's cells; the line floats just above the road.
constexpr float kPathLift = 0.1f;
constexpr float kPathRedrawSeconds = 0.5f;
// Signs are boards on posts.
constexpr glm::vec3 kBoardSize{2.6f, 1.2f, 0.15f};
constexpr float kPostThickness = 0.16f;
constexpr core::Color kPostPaint{0.45f, 0.46f, 0.48f, 1.0f};
constexpr core::Color kClosedPaint{0.8f, 0.2f, 0.15f, 1.0f};
constexpr core::Color kOpenPaint{0.2f, 0.7f, 0.3f, 1.0f};
constexpr core::Color kSpinningPaint{0.95f, 0.8f, 0.15f, 1.0f};

} // namespace

void GamePlayRoadside::Build() {
    navSurface();
    pathDrawing();
    guideLine();
    signSwap();
    quarryDrop();
    speedGate();
    spinningSign();
}

core::GameObject& GamePlayRoadside::object(const std::string& name, core::GameObject* parent, glm::vec3 at) {
    return SceneKit::Placed(engine_, name, parent, at);
}

// The scale goes on the sign's own transform and would stretch anything parented to it. A sign
// with several boards therefore keeps an unscaled parent and gives each board a child of its own.
void GamePlayRoadside::board(core::GameObject& sign, core::Color paint) {
    sign.AddComponent<render::MeshRenderer>().setSharedMaterials({SceneKit::Paint("sign_paint", paint)});
    sign.transform().setLocalScale(kBoardSize);
}

void GamePlayRoadside::post(const std::string& name, glm::vec3 top) {
    // The pole is centred at half the sign's height and scaled to the full height, so it reaches
    // from y = 0 to the sign: for a sign at 3 m, the centre is at 1.5 and the length is 3. It has
    // no parent, so it neither turns nor swaps with the sign.
    core::GameObject& pole = object(name, nullptr, {top.x, 0.5f * top.y, top.z});
    pole.AddComponent<render::MeshRenderer>().setSharedMaterials({SceneKit::Paint("sign_paint", kPostPaint)});
    pole.transform().setLocalScale({kPostThickness, top.y, kPostThickness});
}

core::GameObject& GamePlayRoadside::triggerBox(const std::string& name, glm::vec3 at, glm::vec3 size) {
    core::GameObject& zone = object(name, nullptr, at);
    auto& box = zone.AddComponent<physics::BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    return zone;
}

void GamePlayRoadside::navSurface() {
    if (core::GameObject* ground = core::GameObject::Find("Ground")) {
        ground->layer = kGroundLayer;
    }
    auto& surface = object("NavSurface", nullptr, {}).AddComponent<nav::NavMeshSurface>();
    const float h = Layout::kGroundHalfSize;
    // 1000 m in cells of 2 m gives 500 cells a side. The cast drops any fraction, so a cell size
    // that does not divide the ground evenly would leave a strip along the far edges uncovered.
    const int cells = static_cast<int>(2.0f * h / Layout::kNavCellSize);
    surface.Build({-h, -h}, Layout::kNavCellSize, cells, cells);
    surface.AddWalkable({-h, -h}, {h, h}, 0.0f);
    // The water lies inside the square just marked walkable, so it has to be taken out separately.
    surface.AddObstacle(kWaterMin, kWaterMax);
}

void GamePlayRoadside::pathDrawing() {
    // The way from the character to the first mission's start, redrawn as the character walks.
    core::GameObject& drawer = object("PathDrawer", gpm_.human.get(), {0.0f, 0.5f, 0.0f});
    auto& line = drawer.AddComponent<render::LineRenderer>();
    line.startWidth = 0.4f;
    line.endWidth = 0.4f;
    line.startColor = {0.2f, 0.7f, 1.0f, 1.0f};
    line.endColor = line.startColor;
    line.setSharedMaterial(std::make_shared<render::Material>("path_line"));
    auto& path = drawer.AddComponent<NavmeshPathDraw>();
    // The field is a bit mask and not a layer number: layer 8 becomes 1 << 8 = 256, which selects
    // that layer alone.
    path.groundLayers = 1 << kGroundLayer;
    path.offsetHeight = kPathLift;
    path.recalculationTime = kPathRedrawSeconds;
    auto& keys = drawer.AddComponent<DrawAndStopInputs>();
    keys.navmeshDraw = &path;
    // Without the start point the drawer is still built, only with no destination set.
    if (core::GameObject* start = core::GameObject::Find("MissionStart1")) {
        keys.destinationTransform = &start->transform();
    }
}

void GamePlayRoadside::guideLine() {
    // Painted on the pavement from where the character starts to the row of parked cars; it fades out as
    // the character reaches its end.
    core::GameObject& guide = object("GuideLine", nullptr, {});
    auto& line = guide.AddComponent<render::LineRenderer>();
    line.useWorldSpace = true;
    line.startWidth = 0.3f;
    line.endWidth = 0.3f;
    line.startColor = {1.0f, 0.85f, 0.2f, 1.0f};
    auto& guiding = guide.AddComponent<GuidingLine>();
    guiding.lineRenderer = &line;
    guiding.player = &gpm_.human->transform();
    // World positions, which work as local ones because the parent stands at the origin. They
    // start 3 m south of the character's spawn and end 20 m east of it, 5 cm above the ground so
    // the line is not lost in the pavement. Their order is the order of the line.
    const glm::vec3 points[] = {{-70.0f, 0.05f, -113.0f}, {-62.0f, 0.05f, -114.0f}, {-50.0f, 0.05f, -114.0f}};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        guiding.waypoints.emplace_back(
            &object("GuidePoint" + std::to_string(i + 1), &guide, points[i]).transform());
    }
}

void GamePlayRoadside::signSwap() {
    core::GameObject& door =
        triggerBox("ShopDoorZone", Layout::kShopDoor + glm::vec3(0.0f, 1.0f, 0.0f), {4.0f, 2.0f, 4.0f});
    // A body that gravity leaves alone, so the zone stays put once the character has left it.
    auto& body = door.AddComponent<physics::Rigidbody>();
    body.setUseGravity(false);
    body.setIsKinematic(true);
    // The sign stands 2.5 m south of the door while the zone reaches only 2 m that way, so the
    // post stays outside the zone.
    const glm::vec3 at = Layout::kShopDoor + glm::vec3(0.0f, 3.0f, -2.5f);
    core::GameObject& sign = object("ShopSign", nullptr, at);
    post("ShopSignPost", at);
    auto& swap = door.AddComponent<ObjectToggle>();
    swap.gpm = &gpm_;
    // Both boards share one place under the sign; the swap component gets the closed one first and
    // the open one second.
    swap.object1 = &object("ShopSignClosed", &sign, {});
    swap.object2 = &object("ShopSignOpen", &sign, {});
    board(*swap.object1, kClosedPaint);
    board(*swap.object2, kOpenPaint);
}

void GamePlayRoadside::quarryDrop() {
    const glm::vec3 start = Layout::kQuarrySpurStart;
    core::GameObject& spur =
        object("QuarrySpur", nullptr, start + glm::vec3(0.0f, 0.0f, Layout::kQuarrySpurLength / 2.0f));
    spur.AddComponent<render::MeshRenderer>();
    spur.transform().setLocalScale({10.0f, 0.02f, Layout::kQuarrySpurLength});
    // The spur covers z = 100 to 150. The zone is centred at 153 and is 6 m deep, so it begins
    // exactly where the road ends, and at 14 m wide it overlaps the 10 m road by 2 m on each side.
    core::GameObject& drop = triggerBox(
        "QuarryDrop", start + glm::vec3(0.0f, 1.5f, Layout::kQuarrySpurLength + 3.0f), {14.0f, 3.0f, 6.0f});
    drop.tag = "End";
    drop.AddComponent<Obstacles>().gpm = &gpm_;
}

void GamePlayRoadside::speedGate() {
    const float along = Layout::kSpeedGateAlong;
    core::GameObject& gate =
        triggerBox("SpeedGate", Layout::RingPoint(along) + glm::vec3(0.0f, 1.5f, 0.0f), {14.0f, 3.0f, 4.0f});
    // Turned to the road's heading so that the 14 m side lies across the lane and the 4 m side
    // along it.
    gate.transform().setLocalEulerAngles({0.0f, Layout::RingHeading(along), 0.0f});
    auto& restore = gate.AddComponent<pickcheckpoint>();
    core::GameObject& popup = object("SpeedGatePopup", &gate, {0.0f, 3.0f, 0.0f});
    popup.SetActive(false);
    restore.Accept_Popup = &popup;
}

void GamePlayRoadside::spinningSign() {
    const glm::vec3 at = Layout::kSpinningSign + glm::vec3(0.0f, 4.0f, 0.0f);
    core::GameObject& sign = object("SpinningSign", nullptr, at);
    // The post is made from the same point as the sign but as a separate object, so only the board
    // spins.
    post("SpinningSignPost", at);
    board(sign, kSpinningPaint);
    sign.AddComponent<moveObstacle>().speed = 30.0f;
}

} // namespace tv::scenes
