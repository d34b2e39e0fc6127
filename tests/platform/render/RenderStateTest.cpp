/*
 * Exercises rendering state through its public calls: quality levels, device values, screen size,
 * cameras, materials and line points. The static settings answer for the current engine, so what
 * one test sets stays with its own fixture's engine. Tests of bad input offer it after good
 * values, then check that the good values stand and count the messages logged under the
 * component's name.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/Screen.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/render/settings/SystemInfo.h"

namespace tv::render {
namespace {

using RenderState = test::EngineFixture;

TEST_F(RenderState, QualityLevelBringsItsShadowsAndLaterChangesGoOnTop) {
    // Levels count from 0, so level 5 needs at least six names.
    ASSERT_GE(QualitySettings::names().size(), 6u);
    QualitySettings::SetQualityLevel(5, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);

    // The level is chosen before the single settings, because choosing a level brings its own
    // shadow values with it.
    QualitySettings::SetQualityLevel(4);
    QualitySettings::setShadowResolution(ShadowResolution::Low);
    QualitySettings::setShadows(ShadowQuality::Disable);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::Low);

    // Level 6, level -1 and the negative distance are each refused with one message, and the
    // shadows switched off on top of level 4 stay off.
    test::LogCapture log;
    QualitySettings::SetQualityLevel(6);
    QualitySettings::SetQualityLevel(-1);
    QualitySettings::setShadowDistance(-5.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_EQ(log.count("QualitySettings"), 3);
}

TEST_F(RenderState, EachEngineStartsFromTheSameDevice) {
    SystemInfo::SetSystemMemorySize(7900);
    QualitySettings::SetQualityLevel(0);
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);
    {
        // While this second engine lives, the static calls read its defaults; when the block ends
        // they read the fixture's engine again, with the values set above intact.
        core::Engine fresh{2};
        EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
        EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
        EXPECT_NE(QualitySettings::GetQualityLevel(), 0);
    }
    EXPECT_EQ(SystemInfo::systemMemorySize(), 7900);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(RenderState, OrientationTurnsTheFrame) {
    Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_LT(Screen::width(), Screen::height());
    Screen::setOrientation(ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
}

TEST_F(RenderState, MainCameraIsTheEnabledOneTaggedMainCamera) {
    auto& untagged = make("free cam").AddComponent<Camera>();
    auto& chase = make("chase cam");
    chase.tag = "MainCamera";
    auto& camera = chase.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    // Disabling the one tagged camera leaves null, since the enabled but untagged camera is no
    // substitute.
    camera.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(&untagged, Camera::main());

    test::LogCapture log;
    // A field of view that is too wide is clamped to 179, while NaN and a far plane of 0.1, nearer
    // than the near plane, leave the old values in place. Three calls give two messages.
    camera.setFieldOfView(200.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    camera.setFieldOfView(std::nanf(""));
    camera.setFarClipPlane(0.1f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000.0f);
    EXPECT_EQ(log.count("Camera on chase cam"), 2);
}

TEST_F(RenderState, ScreenCentreRayRunsAlongTheCameraForward) {
    auto& object = make("cam");
    // A yaw of 90 degrees turns forward from +z to +x, and (960, 540) is the middle of a 1920 by
    // 1080 screen, so the ray has no sideways part.
    object.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    const geometry::Ray ray = object.AddComponent<Camera>().ScreenPointToRay({960.0f, 540.0f});
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 0.3f, 1e-5f) << "from the near plane";
}

TEST_F(RenderState, OwnMaterialsLeaveTheSharedAssetAlone) {
    auto lit = std::make_shared<Material>("BrakeLit");
    auto body = std::make_shared<Material>("Body");
    body->setColor(core::Color::white());
    auto& first = make("car 1").AddComponent<MeshRenderer>();
    auto& second = make("car 2").AddComponent<MeshRenderer>();
    first.setSharedMaterials({body, body});
    second.setSharedMaterials({body, body});

    // Taking the materials gives this renderer copies of its own, so the red goes to the copy and
    // not to the body asset that both cars share. Setting them back keeps the given pointers,
    // which is why slot 1 is the lit material itself.
    std::vector<std::shared_ptr<Material>> mats = first.materials();
    mats[0]->setColor(core::Color::red());
    mats[1] = lit;
    first.setMaterials(mats);
    EXPECT_EQ(first.sharedMaterials()[1], lit);
    EXPECT_EQ(first.sharedMaterials()[0]->color(), core::Color::red());
    EXPECT_EQ(body->color(), core::Color::white());
    EXPECT_EQ(second.sharedMaterials()[0], body);
    EXPECT_EQ(first.material(), first.sharedMaterials()[0]) << "already its own: no second copy";
}

TEST_F(RenderState, LinePointsAreKeptAndBadOnesRefused) {
    test::LogCapture log;
    auto& line = make("path").AddComponent<LineRenderer>();
    line.setPositionCount(3);
    // Three points are kept, so the fourth is dropped. The three messages counted below belong to
    // the index past the end, the NaN point and the negative count.
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {9, 9, 9}});
    EXPECT_EQ(line.GetPosition(2), glm::vec3(1, 0, 1));
    line.SetPosition(3, {5, 5, 5});
    line.SetPosition(0, {std::nanf(""), 0, 0});
    line.setPositionCount(-1);
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(log.count("LineRenderer"), 3);
    line.setPositionCount(0);
    EXPECT_TRUE(line.GetPositions().empty());
}

} // namespace
} // namespace tv::render
