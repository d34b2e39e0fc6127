/*
 * Drives a character through the input axes and checks where it walks, how it turns and how the
 * camera follows. Tests set an axis, let engine time pass and read the transforms afterwards, so
 * input, walker and camera run together. The camera fixture extends the walking one and links the
 * two both ways: the camera follows the character, and the character reads its stick through the
 * camera.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/packages/character/CharacterCamera.h"
#include "platform/packages/character/CharacterWalker.h"

namespace tv::packages {
namespace {

class Walking : public test::EngineFixture {
protected:
    CharacterWalker& walker = make("Character").AddComponent<CharacterWalker>();
    input::InputState& input = engine.system<input::InputState>();
};

// Full stick walks 3 units a second, so two seconds end at z = 6. Vertical is released before
// Horizontal is pushed; with both held, the body would not finish at a heading of 90 degrees.
TEST_F(Walking, WithoutAViewTheStickWalksAlongTheWorldAxesAndTurnsTheBody) {
    input.SetAxis("Vertical", 1.0f);
    runFor(2.0);
    const glm::vec3 at = walker.transform().position();
    EXPECT_NEAR(at.z, 6.0f, 0.2f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    input.SetAxis("Vertical", 0.0f);
    input.SetAxis("Horizontal", 1.0f);
    runFor(1.0);
    EXPECT_NEAR(walker.transform().eulerAngles().y, 90.0f, 0.5f);
    EXPECT_GT(walker.transform().position().x, 2.5f);
}

TEST_F(Walking, TheStickReadsAsThePlayerSeesItThroughTheView) {
    // A camera looking east and a little down.
    core::Transform& camera = make("Camera").transform();
    camera.setEulerAngles({20.0f, 90.0f, 0.0f});
    walker.view = &camera;
    // At a yaw of 90 degrees the camera's right is world -z, so pushing the stick right must walk
    // toward (0, 0, -1).
    glm::vec3 screenRight = camera.right();
    screenRight.y = 0.0f;
    struct Case {
        glm::vec2 stick;
        glm::vec3 walks;
    };
    for (const Case c :
         {Case{{0, 1}, {1, 0, 0}}, Case{{0, -1}, {-1, 0, 0}}, Case{{1, 0}, glm::normalize(screenRight)},
          Case{{-1, 0}, -glm::normalize(screenRight)}}) {
        EXPECT_NEAR(glm::distance(CharacterWalker::WalkDirection(c.stick, &camera), c.walks), 0.0f, 1e-5f)
            << c.stick.x << ", " << c.stick.y;
        // The factor 7 shows that length is ignored: (7, 0, 0) still comes back as the unit stick
        // (0, 1).
        EXPECT_NEAR(glm::distance(CharacterWalker::StickToward(c.walks * 7.0f, &camera), c.stick), 0.0f,
                    1e-5f)
            << "the push toward a direction is the one that walks it";
    }
    input.SetAxis("Vertical", 1.0f);
    runFor(1.0);
    // The downward pitch must not shorten the walk: a forward vector flattened without normalizing
    // would give 3 * cos 20 = 2.82, outside the tolerance.
    EXPECT_NEAR(walker.transform().position().x, 3.0f, 0.1f) << "up walks away from the camera, at full pace";
    EXPECT_NEAR(walker.transform().position().z, 0.0f, 1e-4f);
}

TEST_F(Walking, StandsStillWithoutInputOrWhilePaused) {
    runFor(1.0);
    EXPECT_EQ(walker.transform().position(), glm::vec3(0.0f));
    input.SetAxis("Vertical", 1.0f);
    core::Time::setTimeScale(0.0f);
    runFor(1.0);
    EXPECT_EQ(walker.transform().position(), glm::vec3(0.0f));
}

class CharacterCameraTest : public Walking {
protected:
    CharacterCamera* camera = nullptr;

    void SetUp() override {
        walker.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        core::GameObject& object = make("Camera");
        // The object stays inactive until its target is set, so the camera already has a character
        // to stand behind when it first comes on.
        object.SetActive(false);
        camera = &object.AddComponent<CharacterCamera>();
        camera->target = &walker.transform();
        walker.view = &object.transform();
        object.SetActive(true);
    }
    float heading() const { return camera->transform().eulerAngles().y; }
};

TEST_F(CharacterCameraTest, ComesOnBehindTheCharacterAndKeepsItsHeadingWhileTheCharacterStands) {
    step();
    EXPECT_NEAR(heading(), 90.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(-4.5f, 2.2f, 0.0f)), 0.0f, 1e-4f);
    walker.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    runFor(2.0);
    EXPECT_NEAR(heading(), 90.0f, 1e-3f) << "turning on the spot does not swing the view";

    camera->gameObject().SetActive(false);
    walker.transform().setPosition({10.0f, 0.0f, 10.0f});
    // No step follows, so the camera must be placed by the activation itself. Facing 180 degrees
    // is facing -z, which puts "behind" at z = 10 + 4.5.
    camera->gameObject().SetActive(true);
    EXPECT_NEAR(heading(), 180.0f, 1e-3f) << "coming back on, it starts behind the character again";
    EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(10.0f, 2.2f, 14.5f)), 0.0f, 1e-4f);
}

TEST_F(CharacterCameraTest, SwingsSlowlyBehindACharacterWalkingSideways) {
    step();
    input.SetAxis("Horizontal", 1.0f);
    runFor(0.5);
    const glm::vec3 halfSecond = walker.transform().position();
    EXPECT_LT(halfSecond.z, -1.2f) << "right walks to the camera's right (south, seen looking east)";
    EXPECT_GT(heading(), 95.0f) << "the view swings toward where the character walks";
    EXPECT_LT(heading(), 125.0f) << "but slowly";
    // The stick is read through the swinging view, so the walk bends into a curve; only the
    // distance, about 5.01, is fixed.
    runFor(8.0);
    EXPECT_NEAR(glm::distance(camera->transform().position(), walker.transform().position()),
                glm::length(glm::vec2(4.5f, 2.2f)), 1e-3f)
        << "it stays at its distance as it follows";
}

} // namespace
} // namespace tv::packages
