#include "scenes/kit/KitRaceBuilder.h"

#include "game/driving/GamePlayManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AINode.h"
#include "racingkit/ai/AIPath.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/display/MiniMap.h"
#include "racingkit/display/VehicleCamera.h"
#include "racingkit/vehicle/MobileControl.h"
#include "racingkit/vehicle/Skidmarks.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "scenes/SceneKit.h"
#include "scenes/kit/KitCarBuilder.h"

#include <array>
#include <cmath>
#include <string>

namespace tv::scenes {
namespace {

// The grass: a slab this wide and deep with its top at 0, under the whole track.
constexpr float kGrassSize = 1000.0f;
constexpr float kGrassThickness = 1.0f;
constexpr float kRoadThickness = 0.2f;
constexpr float kRoadTop = 0.01f; // just above the grass, so a wheel's ray finds the road first
// The grid stays within the path followers' stray distance of the node after the first.
constexpr float kGridFirstRow = 5.0f;
constexpr float kGridRowGap = 6.0f;
constexpr float kGridSideGap = 3.0f;
// The road stands apart from the grass in asphalt grey with white edges; trees are dark green.
constexpr core::Color kGrassPaint{0.33f, 0.58f, 0.26f, 1.0f};
constexpr core::Color kAsphaltPaint{0.27f, 0.27f, 0.3f, 1.0f};
constexpr core::Color kEdgePaint{0.95f, 0.95f, 0.95f, 1.0f};
constexpr core::Color kTreePaint{0.12f, 0.36f, 0.16f, 1.0f};
constexpr float kEdgeWidth = 0.5f;
// The race display's text sizes: the drift of the moment largest, then the gauges, then the labels.
constexpr int kDriftSize = 40;
constexpr int kGaugeSize = 36;
constexpr int kLabelSize = 28;
constexpr int kMarkSize = 18;
constexpr float kEdgeThickness = 0.02f;
// One paint for each car, indexed by grid place with the player first. The array has exactly
// kRivals + 1 entries, so raising kRivals needs more paints here, or cars() reads past the end.
constexpr std::array<glm::vec3, 4> kPaints{
    {{0.9f, 0.1f, 0.1f}, {0.1f, 0.3f, 0.9f}, {0.95f, 0.8f, 0.1f}, {0.1f, 0.7f, 0.3f}}};

void Paint(core::GameObject& object, core::Color colour) {
    object.AddComponent<render::MeshRenderer>().setSharedMaterials({SceneKit::Paint("track_paint", colour)});
}

} // namespace

// managers() and cars() read nodes_, so path() comes before both. cars() writes the player into
// gpm_, so managers() comes before it. cameras() is last because it uses player_, display_ and
// ground_. Call this once per builder: path() appends to nodes_ without clearing it.
void KitRaceBuilder::Build() {
    ground();
    path();
    managers();
    display();
    cars();
    cameras();
}

// The position is local to the parent. The group objects used as parents here stay at the origin,
// so track coordinates can be passed for their children unchanged.
core::GameObject& KitRaceBuilder::object(const std::string& name, core::GameObject* parent, glm::vec3 at) {
    core::GameObject& made = SceneKit::Object(engine_, name, parent);
    made.transform().setLocalPosition(at);
    return made;
}

// --- The world: grass everywhere, the road a chain of slabs from node to node, and a few trees that block
// the chase camera's view.

void KitRaceBuilder::ground() {
    core::GameObject& grass = object("Ground", nullptr, {0.0f, -0.5f * kGrassThickness, 0.0f});
    grass.tag = KitCarBuilder::kGrassTag;
    grass.AddComponent<physics::BoxCollider>().setSize({kGrassSize, kGrassThickness, kGrassSize});
    Paint(grass, kGrassPaint);
    ground_ = &grass;

    core::GameObject& road = object("Road");
    const std::vector<glm::vec3>& nodes = track_.nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const glm::vec3 from = nodes[i];
        const glm::vec3 to = nodes[(i + 1) % nodes.size()];
        glm::vec3 middle = 0.5f * (from + to);
        middle.y = kRoadTop - 0.5f * kRoadThickness;
        core::GameObject& slab = object("RoadSlab" + std::to_string(i + 1), &road, middle);
        slab.tag = KitCarBuilder::kRoadTag;
        slab.transform().LookAt(glm::vec3(to.x, middle.y, to.z));
        // Overlapping slabs close the gaps on the outside of the bends.
        const float length = glm::length(to - from) + 0.5f * kRoadWidth;
        slab.AddComponent<physics::BoxCollider>().setSize({kRoadWidth, kRoadThickness, length});
        Paint(slab, kAsphaltPaint);
        roadEdges(road, slab.transform(), glm::length(to - from));
    }

    core::GameObject& trees = object("Trees");
    for (std::size_t i = 0; i < nodes.size(); i += 6) {
        const glm::vec3 from = nodes[i];
        const glm::vec3 along = glm::normalize(nodes[(i + 1) % nodes.size()] - from);
        const glm::vec3 outward = glm::vec3(along.z, 0.0f, -along.x) * (kRoadWidth + 6.0f);
        core::GameObject& tree = object("Tree" + std::to_string(i / 6 + 1), &trees,
                                        {from.x + outward.x, 2.5f, from.z + outward.z});
        tree.layer = kSceneryLayer;
        tree.AddComponent<physics::BoxCollider>().setSize({1.5f, 5.0f, 1.5f});
        Paint(tree, kTreePaint);
    }
}

// A white line along each side of a slab, lying on it: the road's edges as the player sees them.
void KitRaceBuilder::roadEdges(core::GameObject& road, const core::Transform& slab, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 at = slab.TransformPoint(
            {side * (0.5f * kRoadWidth - kEdgeWidth), 0.5f * (kRoadThickness + kEdgeThickness), 0.0f});
        core::GameObject& edge =
            object(slab.gameObject().name + (side < 0.0f ? "EdgeLeft" : "EdgeRight"), &road, at);
        edge.transform().setRotation(slab.rotation());
        edge.transform().setLocalScale({kEdgeWidth, kEdgeThickness, length});
        Paint(edge, kEdgePaint);
    }
}

// --- The chain of nodes, linked by the path tool and closed by hand.

void KitRaceBuilder::path() {
    core::GameObject& parent = object("AIPath");
    auto& tool = parent.AddComponent<AIPath>();
    for (std::size_t i = 0; i < track_.nodes.size(); ++i) {
        core::GameObject& node = object(std::to_string(i + 1), &parent, track_.nodes[i]);
        // The braking list is read by the node's index, so it must be as long as the node list;
        // markBraking sizes it that way.
        node.AddComponent<AINode>().nodeSetting.brakeing = track_.braking[i];
        nodes_.push_back(&node.transform());
    }
    tool.OnDrawGizmos();
    // The ring is closed in both directions, last to first and first to last. back() and front()
    // need at least one node in the track.
    nodes_.back()->GetComponent<AINode>()->nextNode = nodes_.front();
    nodes_.front()->GetComponent<AINode>()->previousNode = nodes_.back();
    // This pass comes after the closing links, so the first and last nodes already have both
    // neighbours when their turn comes.
    for (core::Transform* node : nodes_) {
        node->GetComponent<AINode>()->OnDrawGizmos();
    }
}

// --- The player's car and its rivals on a two-by-two grid behind the first node; the finish is the node
// before the grid, so a lap is a whole round. The rivals are on autopilot, which runs them at full throttle
// through the count; the player's car is the player's from the first frame and starts from the grid's last
// slot, so with no car behind it it waits there until the player drives it.

void KitRaceBuilder::cars() {
    core::Transform& first = *nodes_.front();
    const glm::vec3 forward = first.forward();
    const glm::vec3 right = first.right();
    const float yaw = first.eulerAngles().y;
    KitCarBuilder builder(engine_);
    for (int i = 0; i <= kRivals; ++i) {
        const int slot = (i + kRivals) % (kRivals + 1);
        const float row = kGridFirstRow + static_cast<float>(slot / 2) * kGridRowGap;
        const float side = (slot % 2 == 0 ? -1.0f : 1.0f) * kGridSideGap;
        glm::vec3 at = first.position() - forward * row + right * side;
        at.y = 0.0f;
        const std::string name = i == 0 ? "PlayerCar" : "RivalCar" + std::to_string(i);
        VehicleControl& car = builder.Build(name, at, yaw, kPaints[static_cast<std::size_t>(i)]);
        car.vehicleMode = i == 0 ? VehicleMode::Player : VehicleMode::AICar;
        auto* follower = car.GetComponent<AIVehicle>();
        follower->nextNode = &first;
        follower->wrongNode = &first;
        if (i == 0) {
            player_ = &car;
        }
    }
    gpm_->player = &player_->gameObject();
    core::GameObject& marks = object("Skidmarks");
    marks.AddComponent<render::MeshFilter>();
    marks.AddComponent<render::MeshRenderer>();
    marks.AddComponent<Skidmarks>();
}

// --- The race display: countdown, drift display, marks, gauges and the drive controls.

void KitRaceBuilder::display() {
    core::GameObject& canvas = SceneKit::Canvas(engine_, "RaceCanvas");
    display_ = &object("GameUI").AddComponent<GameUI>();
    GameUI::Panels& panels = display_->panels;

    core::GameObject& start = SceneKit::Panel(engine_, "StartPanel", canvas);
    ui::Text& count = SceneKit::Text(engine_, "StartTime", start, "READY");
    count.fontSize = 120;
    count.gameObject().AddComponent<audio::AudioSource>();
    panels.gameStart.startTimeUI = &count;
    display_->sounds.countDown = {"count_down", 0.5f};
    display_->sounds.countStart = {"count_start", 1.0f};

    core::GameObject& play = SceneKit::Panel(engine_, "GamePlayPanel", canvas);
    GameUI::Panels::GamePlay& gp = panels.gamePlay;
    gp.root = &play;
    gp.wrongWay = &SceneKit::Image(engine_, "WrongWay", play, "wrong_way", {0, 200}, {300, 80});
    SceneKit::Text(engine_, "WrongWayText", gp.wrongWay->gameObject(), "WRONG WAY").color =
        core::Color::white();
    gp.wrongWay->gameObject().SetActive(false);
    gp.driftWheel = &SceneKit::Image(engine_, "DriftWheel", play, "drift_wheel", {0, 120}, {80, 80});
    gp.driftWheel->setFillAmount(0.0f);
    gp.brakeWarning = &SceneKit::Image(engine_, "BrakeWarning", play, "brake_warning", {500, 200}, {80, 80});
    SceneKit::Text(engine_, "BrakeWarningText", gp.brakeWarning->gameObject(), "BRAKE").fontSize = kMarkSize;
    gp.driftCoins = &SceneKit::Text(engine_, "DriftCoins", play, "Drift Coins: 0", {-440, 320});
    gp.driftCoins->fontSize = kLabelSize;
    gp.driftText = &SceneKit::Text(engine_, "DriftText", play, "", {0, 60});
    gp.driftText->fontSize = kDriftSize;
    gp.driftXText = &SceneKit::Text(engine_, "DriftX", play, "1X", {160, 60});
    gp.driftXText->fontSize = kDriftSize;
    gp.driftXText->gameObject().AddComponent<anim::Animator>();
    gp.driftXText->gameObject().SetActive(false);
    gp.penaltyText = &SceneKit::Text(engine_, "PenaltyText", play, "PENALTY", {440, 320});
    gp.penaltyText->fontSize = kLabelSize;
    driveControls(play, canvas);

    core::GameObject& gauges = SceneKit::Panel(engine_, "CarUI", play, {-200, -240}, {240, 240});
    GameUI::CarUI& car = display_->carUI;
    car.tachometerNeedle = &SceneKit::Image(engine_, "Needle", gauges, "needle", {0, 0}, {10, 100});
    car.barShiftGUI = &SceneKit::Image(engine_, "ShiftBar", gauges, "boost_bar", {0, -110}, {200, 16});
    car.speedText = &SceneKit::Text(engine_, "Speed", gauges, "0", {0, -40});
    car.speedText->fontSize = kGaugeSize;
    car.GearText = &SceneKit::Text(engine_, "Gear", gauges, "N", {0, 40});
    car.GearText->fontSize = kGaugeSize;
    play.SetActive(false);
}

ui::PointerHold& KitRaceBuilder::pedal(const std::string& name, core::GameObject& parent, glm::vec2 at) {
    core::GameObject& control = SceneKit::Panel(engine_, name, parent, at, {140, 140});
    control.AddComponent<ui::Image>().sprite = name;
    // Each pedal keeps to the bottom corner on its side, where a thumb finds it on a screen of any shape
    // (the pedals' panels fill the screen).
    auto* rect = control.GetComponent<ui::RectTransform>();
    const glm::vec2 corner{at.x > 0.0f ? 1.0f : 0.0f, 0.0f};
    rect->anchorMin = corner;
    rect->anchorMax = corner;
    rect->anchoredPosition = at - (corner - 0.5f) * SceneKit::kScreen;
    return control.AddComponent<ui::PointerHold>();
}

void KitRaceBuilder::driveControls(core::GameObject& panel, core::GameObject& canvas) {
    mobile_ = &canvas.AddComponent<MobileControl>();
    MobileControl& m = *mobile_;
    using Drive = ui::KeyBinding::Drive;
    auto hold = [&](ui::PointerHold& control, Drive key, auto method, auto down, auto up) {
        control.onPointerDown.AddListener(ui::Bind(m, method, down));
        control.onPointerUp.AddListener(ui::Bind(m, method, up));
        ui::KeyBinding::Add(control, key);
    };
    auto pedals = [&](core::GameObject& set, const std::string& prefix) {
        hold(pedal(prefix + "AccelButton", set, {560, -260}), Drive::Gas, &MobileControl::CarAccelForward,
             1.0f, 0.0f);
        hold(pedal(prefix + "BackButton", set, {400, -260}), Drive::Brake, &MobileControl::CarAccelBack,
             -1.0f, 0.0f);
        hold(pedal(prefix + "HandBrakeButton", set, {240, -260}), Drive::HandBrake,
             &MobileControl::CarHandBrake, true, false);
        hold(pedal(prefix + "NitroButton", set, {560, -100}), Drive::Nitro, &MobileControl::CarShift, true,
             false);
    };
    core::GameObject& buttons = SceneKit::Panel(engine_, "ButtonsUI", panel);
    pedals(buttons, "");
    hold(pedal("LeftButton", buttons, {-560, -260}), Drive::Left, &MobileControl::CarSteer, -1.0f, 0.0f);
    hold(pedal("RightButton", buttons, {-400, -260}), Drive::Right, &MobileControl::CarSteer, 1.0f, 0.0f);
    buttons.SetActive(false);
    display_->panels.gamePlay.buttonsUI = &buttons;

    core::GameObject& tilt = SceneKit::Panel(engine_, "AccelUI", panel);
    pedals(tilt, "Tilt");
    tilt.SetActive(false);
    display_->panels.gamePlay.accelUI = &tilt;
}

// --- The race camera behind the grid, with its view button, and the minimap's camera above the car.

void KitRaceBuilder::cameras() {
    // The offset is in world axes, 3 up and 8 toward -z. Both KitTrack layouts start along +z, so
    // this lies behind the car.
    core::GameObject& camera =
        object("RaceCamera", nullptr, player_->transform().position() + glm::vec3(0, 3, -8));
    camera.tag = "MainCamera";
    camera.AddComponent<render::Camera>();
    auto& chase = camera.AddComponent<VehicleCamera>();
    chase.lineOfSightMask = 1 << kSceneryLayer;

    core::GameObject& play = *display_->panels.gamePlay.root;
    auto& view = SceneKit::Button(engine_, "CameraButton", play, {-560, 220}, {100, 100});
    view.onClick.AddListener(ui::Bind(chase, &VehicleCamera::CameraSwitch));

    core::GameObject& mapCamera = object("MiniMapCamera", nullptr, {0.0f, 25.0f, 0.0f});
    // It draws the minimap's picture, not the screen: the race camera's view stays in front.
    mapCamera.AddComponent<render::Camera>().depth = -1.0f;
    auto& map = object("MiniMap").AddComponent<MiniMap>();
    map.mapPlane = &ground_->transform();
    map.miniMapCamera = &mapCamera.transform();
}

// --- The hub, and the driving-scene manager whose player the hub takes as the player's car.

void KitRaceBuilder::managers() {
    gpm_ = &object("GamePlayManager").AddComponent<GamePlayManager>();
    hub_ = &object("AIControl").AddComponent<AIControl>();
    // The player is looked up at each call, not captured, because cars() has not built it yet. An
    // empty manager reference gives null.
    hub_->gpm = [manager = core::Ref<GamePlayManager>(gpm_)]() -> core::GameObject* {
        return manager ? manager->player.get() : nullptr;
    };
    // The last node is the one whose next node is the first, so path() must have filled the list.
    hub_->firstAINode = nodes_.back();
    hub_->startPoint = nodes_.back();
}

} // namespace tv::scenes
