/*
 * Lays out the static world around the origin: a solid ground slab, walls along its border, four
 * road strips forming a square ring, and a water volume. Sizes come from GamePlayLayout, so the
 * slab and walls follow one half size and stay aligned when it changes. The roads are visual, and
 * cars rest on the slab's collider beneath them.
 */
#include "scenes/gameplay/GamePlayGround.h"

#include "game/missions/DestinationPoint.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayLayout.h"

#include <glm/glm.hpp>

#include <string>

namespace tv::scenes {
namespace {

using Layout = GamePlayLayout;

} // namespace

void GamePlayGround::Build() {
    const float edge = 2.0f * Layout::kGroundHalfSize;
    // The slab is 1 thick and centred at -0.5, which puts its top face at height 0, the level the
    // roads and walls are placed from.
    core::GameObject& ground = SceneKit::Placed(engine_, "Ground", nullptr, {0.0f, -0.5f, 0.0f});
    ground.AddComponent<physics::BoxCollider>().setSize({edge, 1.0f, edge});
    ground.AddComponent<render::MeshRenderer>().setSharedMaterials(
        {SceneKit::Paint("grass", {0.3f, 0.55f, 0.25f, 1.0f})});
    worldEdge();

    // The ring road and the avenue are painted on the ground; the whole ground is drivable.
    core::GameObject& roads = SceneKit::Placed(engine_, "Roads", nullptr, {});
    const float h = Layout::kRingHalfSize;
    const auto asphalt = SceneKit::Paint("asphalt", {0.2f, 0.2f, 0.22f, 1.0f});
    const glm::vec3 sides[] = {{0, 0, -h}, {h, 0, 0}, {0, 0, h}, {-h, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        auto& side = SceneKit::Placed(engine_, "RingRoad" + std::to_string(i), &roads, sides[i],
                                      i % 2 == 0 ? 90.0f : 0.0f);
        side.AddComponent<render::MeshRenderer>().setSharedMaterials({asphalt});
        // The extra 12 equals the road width and closes the corners: with h = 100 a strip reaches
        // 106 from its middle, exactly the outer edge of the strip crossing it.
        side.transform().setLocalScale({12.0f, 0.02f, 2.0f * h + 12.0f});
    }

    core::GameObject& water = SceneKit::Placed(engine_, "Water", nullptr, Layout::kWaterCentre);
    water.tag = "Water";
    auto& pond = water.AddComponent<physics::BoxCollider>();
    pond.setSize(Layout::kWaterSize);
    // As a trigger the water detects what enters it without blocking it.
    pond.setIsTrigger(true);
    water.AddComponent<DestinationPoint>();
}

// A low wall along each side of the ground, so no car leaves it and falls for good.
void GamePlayGround::worldEdge() {
    const float h = Layout::kGroundHalfSize;
    const glm::vec3 wall{2.0f * h, Layout::kEdgeWallHeight, Layout::kEdgeWallThickness};
    const auto concrete = SceneKit::Paint("edge_wall", {0.62f, 0.62f, 0.6f, 1.0f});
    const glm::vec3 sides[] = {{0, 0, -h}, {h, 0, 0}, {0, 0, h}, {-h, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        // Half the thickness inward makes the outer face flush with the ground's edge: with a half
        // size of 100 and a thickness of 2, the wall's centre lies at 99. Each wall spans the full
        // side, so neighbours overlap at the corners and leave no gap.
        const glm::vec3 inward = -glm::normalize(sides[i]) * (wall.z / 2.0f);
        auto& side = SceneKit::Placed(engine_, "WorldEdge" + std::to_string(i), nullptr,
                                      sides[i] + inward + glm::vec3(0.0f, wall.y / 2.0f, 0.0f),
                                      i % 2 == 0 ? 0.0f : 90.0f);
        side.transform().setLocalScale(wall);
        side.AddComponent<physics::BoxCollider>();
        side.AddComponent<render::MeshRenderer>().setSharedMaterials({concrete});
    }
}

} // namespace tv::scenes
