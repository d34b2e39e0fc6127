/*
 * Pushes simulated stick axes, lets engine time run and checks where the walker ends up and which
 * way it faces.
 */
#include "support/EngineFixture.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/packages/character/CharacterWalker.h"

namespace tv::packages {
namespace {

class Walking : public test::EngineFixture {
protected:
    CharacterWalker& walker = make("Character").AddComponent<CharacterWalker>();
    input::InputState& input = engine.system<input::InputState>();
};

TEST_F(Walking, StickMovesTheCharacterAlongTheWorldAxesAndTurnsIt) {
    input.SetAxis("Vertical", 1.0f);
    // Two seconds for 6 m means a pace of 3 m/s; the later one-second run would give about 3 m,
    // hence its looser bound of 2.5.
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

TEST_F(Walking, StandsStillWithoutInputOrWhilePaused) {
    runFor(1.0);
    EXPECT_EQ(walker.transform().position(), glm::vec3(0.0f));
    input.SetAxis("Vertical", 1.0f);
    // The stick stays pushed, so only the zero time scale can hold the walker in place.
    core::Time::setTimeScale(0.0f);
    runFor(1.0);
    EXPECT_EQ(walker.transform().position(), glm::vec3(0.0f));
}

} // namespace
} // namespace tv::packages
