#include "game/GamePlaySceneFixture.h"

#include "platform/packages/character/CharacterWalker.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/PointerRouter.h"
#include "scenes/gameplay/GamePlayLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

using Layout = scenes::GamePlayLayout;

// The open world ends at the edge of its ground: a car driven flat out at the edge stays on the ground,
// whichever way it leaves the middle.
class WorldEdgeScene : public test::GamePlaySceneFixture {
protected:
    ui::PointerRouter router;

    static ui::CanvasLayout layout() { return ui::CanvasLayout(ui::CanvasLayout::kReferenceResolution); }
    // A finger held on the gas button where it is drawn.
    void holdGas() {
        const ui::CanvasLayout now = layout();
        const ui::PlacedElement* gas = now.Find(object("GasButton"));
        ASSERT_NE(gas, nullptr) << "the gas button is not on the screen";
        router.Down(1, gas->rect.center(), now);
    }
    void liftGas() { router.Up(1, {0.0f, 0.0f}, layout()); }
    // Puts the car, at rest, a short run-up from the edge on the side that `heading` (degrees of yaw) faces.
    void aimAtEdge(core::GameObject& car, float heading) {
        auto& body = *car.GetComponent<physics::Rigidbody>();
        body.setIsKinematic(true);
        car.transform().setEulerAngles({0.0f, heading, 0.0f});
        const glm::vec3 out = car.transform().forward();
        car.transform().setPosition(out * (Layout::kGroundHalfSize - 60.0f) + glm::vec3(0.0f, 0.5f, 0.0f));
        step(2);
        body.setIsKinematic(false);
        step(2);
    }
};

TEST_F(WorldEdgeScene, ACarDrivenAtTheEdgeStaysOnTheGround) {
    core::GameObject& car = getIntoParkedCar();
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        aimAtEdge(car, heading);
        holdGas();
        runScaled(12.0f);
        liftGas();
        const glm::vec3 at = car.transform().position();
        const std::string where = "heading " + std::to_string(heading) + ": the car is at (" +
                                  std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                                  std::to_string(at.z) + ")";
        EXPECT_GT(at.y, -1.0f) << where;
        EXPECT_LE(glm::abs(at.x), Layout::kGroundHalfSize) << where;
        EXPECT_LE(glm::abs(at.z), Layout::kGroundHalfSize) << where;
    }
}

// On foot the world ends at the edge walls too: the character walked at an edge on the stick stops inside
// them instead of walking on over nothing.
TEST_F(WorldEdgeScene, TheCharacterWalkedAtTheEdgeStopsInsideTheWalls) {
    const float inner = Layout::kGroundHalfSize - Layout::kEdgeWallThickness;
    for (const glm::vec3 out :
         {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1)}) {
        walkTo(out * (inner - 3.0f));
        const ui::CanvasLayout now = layout();
        const ui::PlacedElement* stick = now.Find(object("WalkStick"));
        ASSERT_NE(stick, nullptr) << "the walking stick is not on the screen";
        // Pushed fully toward the edge as the player sees it through the on-foot camera, for 5 s at 3 m/s.
        router.Down(2, stick->rect.center(), now);
        for (int frame = 0; frame < 250; ++frame) {
            const glm::vec2 steer = packages::CharacterWalker::StickToward(out, &gpm->TPSCam->transform()) *
                                    0.5f * stick->rect.size();
            router.Move(2, stick->rect.center() + steer, now);
            step();
        }
        router.Up(2, stick->rect.center(), now);
        const glm::vec3 at = human->transform().position();
        EXPECT_GT(glm::dot(at, out), inner - 1.0f) << "the character did not walk to the edge";
        EXPECT_LE(glm::dot(at, out), inner) << "the character walked through the wall";
    }
}

} // namespace
} // namespace tv
