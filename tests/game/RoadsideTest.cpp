/*
 * Checks the guide line, the drawn path, the turning sign and the graphics chooser as they are set
 * up in the full game scene. The character is walked about, keys and buttons are pressed, and the
 * results are read from the line renderers, the sign's direction and the quality settings. The
 * graphics tests need the device's memory size set before the scene is built.
 */
#include "game/GamePlaySceneFixture.h"

#include "frontend/settings/Settings.h"
#include "game/driving/GraphicsSettingsManager.h"
#include "game/paths/GuidingLine.h"
#include "game/paths/NavmeshPathDraw.h"
#include "platform/input/InputState.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/render/settings/SystemInfo.h"

#include <cmath>

namespace tv {
namespace {

using render::QualitySettings;

// The guide line, the path drawing and the spinning sign of the driving scene, met by its character.
class Roadside : public test::GamePlaySceneFixture {
protected:
    render::LineRenderer& guideLine() { return *object("GuideLine").GetComponent<render::LineRenderer>(); }
    // The drawer is a child of the character, so the path starts wherever the character stands.
    render::LineRenderer& pathLine() {
        return *human->transform().Find("PathDrawer")->gameObject().GetComponent<render::LineRenderer>();
    }
    glm::vec3 guideEnd() { return guideLine().GetPosition(guideLine().positionCount() - 1); }
};

TEST_F(Roadside, TheGuideLineToTheParkedCarsFadesAsTheCharacterReachesItsEnd) {
    ASSERT_EQ(guideLine().positionCount(), 3);
    const glm::vec3 end = guideEnd();
    // The scene's line fades over 10 m: 5 m from the end gives 0.5, and 12 m is held at 1.
    for (const auto& [away, alpha] : {std::pair{0.0f, 0.0f}, {5.0f, 0.5f}, {12.0f, 1.0f}}) {
        walkTo(end + glm::vec3(0.0f, 0.0f, away));
        EXPECT_NEAR(guideLine().startColor.a, alpha, 1e-4f) << away << " m from the end";
    }
}

TEST_F(Roadside, ANegativeFadeDistanceHidesTheGuideLineAndOnlyZeroShowsItWhole) {
    auto& guiding = *object("GuideLine").GetComponent<GuidingLine>();
    const glm::vec3 end = guideEnd();
    walkTo(end + glm::vec3(0.0f, 0.0f, 5.0f));
    // 5 divided by -10 is -0.5, which is held at 0 and hides the line. Zero is a case of its own
    // and not the limit of small distances.
    guiding.fadeDistance = -10.0f;
    step();
    EXPECT_FLOAT_EQ(guideLine().startColor.a, 0.0f);
    guiding.fadeDistance = 0.0f;
    step();
    EXPECT_FLOAT_EQ(guideLine().startColor.a, 1.0f);
}

TEST_F(Roadside, ThePathRunsOverTheGroundFromTheCharacterToTheFirstMissionAndTheKeysStopAndRedrawIt) {
    runFor(0.6);
    render::LineRenderer& line = pathLine();
    ASSERT_GE(line.positionCount(), 2);
    const glm::vec3 start = line.GetPosition(0);
    const glm::vec3 goal = lm->startingPoints[0]->transform().position();
    // Only x and z are compared, because the path lies on the ground while the character and the
    // goal may have other heights. The 2 m leave room for ends that are moved onto navigable
    // ground.
    EXPECT_NEAR(glm::distance(glm::vec2(start.x, start.z),
                              glm::vec2(human->transform().position().x, human->transform().position().z)),
                0.0f, 2.0f);
    const glm::vec3 last = line.GetPosition(line.positionCount() - 1);
    EXPECT_NEAR(glm::distance(glm::vec2(last.x, last.z), glm::vec2(goal.x, goal.z)), 0.0f, 2.0f);
    EXPECT_NEAR(last.y, 0.1f, 1e-4f) << "a little above the road";

    auto& keys = engine.system<input::InputState>();
    keys.PressKey(input::KeyCode::S);
    step();
    keys.ReleaseKey(input::KeyCode::S);
    // A second without a redraw shows that the stop holds and does not just clear the line once.
    runFor(1.0);
    EXPECT_EQ(line.positionCount(), 0) << "stopped: no periodic redraw";
    keys.PressKey(input::KeyCode::A);
    step();
    keys.ReleaseKey(input::KeyCode::A);
    EXPECT_GE(line.positionCount(), 2);
}

TEST_F(Roadside, TheSignSpinsOnGameTimeAndStandsStillWhilePaused) {
    core::Transform& sign = object("SpinningSign").transform();
    const glm::vec3 facing = sign.forward();
    runFor(1.0);
    // Rounding can take the dot product slightly past 1, where acos gives NaN, so it is clamped
    // first.
    const float turned = glm::degrees(std::acos(glm::clamp(glm::dot(facing, sign.forward()), -1.0f, 1.0f)));
    EXPECT_NEAR(turned, 30.0f, 1.0f);
    ASSERT_TRUE(tap("PauseButton"));
    const glm::vec3 paused = sign.forward();
    runFor(1.0);
    EXPECT_NEAR(glm::distance(paused, sign.forward()), 0.0f, 1e-5f);
}

// The scene's graphics chooser, on a device of 7900 MB (the middle memory tier).
class SceneGraphics : public test::GamePlaySceneFixture {
protected:
    void SetUp() override {
        // The size has to be set before the base set-up, so that the scene's chooser finds it from
        // its first frame.
        render::SystemInfo::SetSystemMemorySize(7900);
        GamePlaySceneFixture::SetUp();
    }
    float farClip(const core::Ref<core::GameObject>& holder) {
        return holder->GetComponent<render::Camera>()->farClipPlane();
    }
};

TEST_F(SceneGraphics, OneSecondAfterTheStartTheQualityFollowsTheMemoryTier) {
    // The level is forced to 0 after the scene is built, so the 4 seen later must come from the
    // delayed choice. The checks at 0.9 s and 1.1 s lie on both sides of the one second.
    QualitySettings::SetQualityLevel(0);
    runFor(0.9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    runFor(0.2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::shadows(), render::ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 20.0f);
    EXPECT_FLOAT_EQ(farClip(gpm->GSM->cam1), 350.0f);
    EXPECT_FLOAT_EQ(farClip(gpm->GSM->cam2), 150.0f);
}

TEST_F(SceneGraphics, AQualityChosenInThePausePanelIsReplacedAtOnceByTheMemoryTier) {
    // Lets the delayed choice at the start pass first, so that it cannot be taken for the reaction
    // to the button.
    runFor(1.5);
    ASSERT_TRUE(tap("PauseButton"));
    ASSERT_TRUE(tap("SettingsButton"));
    step();
    ASSERT_TRUE(tap("QualityButton3"));
    // The player's choice is still saved and marked as 3, although the level in use is the tier's
    // 4.
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("qualtitysSettings"), 3);
    EXPECT_TRUE(shown(&object("QualityMark3")));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4) << "the tier has the last word, not quality 3's level 5";
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 20.0f);
}

} // namespace
} // namespace tv
