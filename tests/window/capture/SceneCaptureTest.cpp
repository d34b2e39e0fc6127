/*
 * Builds small scenes out of engine components, steps the engine and checks the draw list that
 * SceneCapture holds afterwards. Solids, see-through shapes, lines and canvas items land in
 * separate lists, and the tests pick entries by index, so the order of capture is part of what
 * they check. A scene has to be stepped again after a change before the list shows it.
 */
#include "support/EngineFixture.h"

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/Screen.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/capture/SceneCapture.h"

#include <cmath>

namespace tv::window {
namespace {

// The capture alone, without a window: what a frame would draw.
class SceneCaptureTest : public test::EngineFixture {
protected:
    // Bound while the fixture is constructed, after its base, so the capture is in place before a
    // test body takes its first step.
    SceneCapture& capture = engine.system<SceneCapture>();

    // The pixel positions expected below are worked out for this size.
    void SetUp() override { render::Screen::SetResolution(1280, 720, false); }

    render::Camera& camera(const std::string& name, float depth = 0.0f) {
        auto& object = make(name);
        auto& lens = object.AddComponent<render::Camera>();
        lens.depth = depth;
        return lens;
    }
    static std::shared_ptr<render::Material> Paint(core::Color colour) {
        auto material = std::make_shared<render::Material>();
        material->setColor(colour);
        return material;
    }
    // The length of each of the first three columns is the scale along that axis, whatever the
    // rotation; the fourth column, the position, plays no part.
    static glm::vec3 Size(const glm::mat4& model) {
        return {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                glm::length(glm::vec3(model[2]))};
    }
};

// The renderer on "Body" has no size of its own set, so the car's shape has to come from the box
// collider on its parent. The walker has a collider and no renderer, and the gate only a trigger.
TEST_F(SceneCaptureTest, ShapesStandInForArtFromMeshesCollidersAndTheirParents) {
    camera("Eye");
    auto& car = make("Car");
    auto& body = car.AddComponent<physics::BoxCollider>();
    body.setSize({1.8f, 1.1f, 4.2f});
    // With a height of 1.1 the box spans 0.3 to 1.4 above the car's origin, which leaves room for
    // wheels beneath it.
    body.setCenter({0.0f, 0.85f, 0.0f});
    auto& paintwork = make("Body");
    paintwork.transform().SetParent(&car.transform(), false);
    paintwork.AddComponent<render::MeshRenderer>().setSharedMaterials({Paint({0.8f, 0.1f, 0.1f, 1})});
    auto& gate = make("Gate");
    gate.AddComponent<physics::BoxCollider>().setIsTrigger(true);
    auto& walker = make("Walker");
    walker.AddComponent<physics::CapsuleCollider>().setHeight(1.8f);
    step();

    const DrawList& list = capture.latest();
    ASSERT_EQ(list.opaque.size(), 6u)
        << "the car body, its four wheels and the walker; the car's own collider is not drawn twice";
    // The four wheels come first at 0 to 3, then the body, then the walker at 5.
    const DrawList::Solid& shell = list.opaque[4];
    EXPECT_EQ(shell.shape, DrawList::Shape::Car);
    EXPECT_EQ(shell.color, core::Color(0.8f, 0.1f, 0.1f, 1));
    const glm::vec3 carSize = Size(shell.model);
    EXPECT_NEAR(carSize.x, 1.8f, 1e-4f);
    EXPECT_NEAR(carSize.z, 4.2f, 1e-4f);
    // Column 3 holds the position; the car stands at the origin, so its height is that of the
    // box's centre.
    EXPECT_NEAR(shell.model[3].y, 0.85f, 1e-4f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.opaque[i].shape, DrawList::Shape::Wheel);
        EXPECT_LT(list.opaque[i].model[3].y, 0.5f) << "a wheel stands on the ground";
        EXPECT_GT(std::abs(list.opaque[i].model[3].x), 0.5f) << "at a side of the car";
    }
    EXPECT_EQ(list.opaque[5].shape, DrawList::Shape::Figure);
    EXPECT_NEAR(Size(list.opaque[5].model).y, 1.8f, 1e-4f);
    ASSERT_EQ(list.transparent.size(), 1u) << "the trigger, see-through";
    EXPECT_LT(list.transparent[0].color.a, 1.0f);
    EXPECT_EQ(list.transparent[0].shape, DrawList::Shape::Box);
}

// A wheel collider is drawn where its pose puts it, turned by its steering.
TEST_F(SceneCaptureTest, AWheelColliderDrawsAWheelTurnedByItsSteering) {
    camera("Eye");
    auto& car = make("Car");
    car.AddComponent<physics::BoxCollider>().setSize({1.8f, 1.1f, 4.2f});
    auto& paintwork = make("Body");
    paintwork.transform().SetParent(&car.transform(), false);
    paintwork.AddComponent<render::MeshRenderer>();
    auto& hub = make("Wheel FL");
    hub.transform().SetParent(&car.transform(), false);
    hub.transform().setLocalPosition({-0.8f, 0.5f, 1.3f});
    auto& wheel = hub.AddComponent<physics::WheelCollider>();
    wheel.radius = 0.34f;
    wheel.steerAngle = 30.0f;
    step();

    // These pointers lead into the capture's own list, so no step may run while they are in use.
    std::vector<const DrawList::Solid*> wheels;
    for (const DrawList::Solid& solid : capture.latest().opaque) {
        if (solid.shape == DrawList::Shape::Wheel) {
            wheels.push_back(&solid);
        }
    }
    ASSERT_EQ(wheels.size(), 1u) << "the collider's wheel, and no stand-ins beside it";
    const glm::mat4& model = wheels.front()->model;
    // Twice the radius of 0.34.
    EXPECT_NEAR(Size(model).y, 0.68f, 1e-4f) << "the wheel's diameter";
    const glm::vec3 axle = glm::normalize(glm::vec3(model[0]));
    // A turn of 30 degrees about y takes the x axis to (0.866, 0, -0.5); negating z makes
    // atan2(0.5, 0.866) come out as +30.
    EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), 30.0f, 0.5f) << "the axle turns with the steering";
}

TEST_F(SceneCaptureTest, TheFrontmostCameraShowsWithItsFieldOfView) {
    camera("Behind", 0.0f);
    render::Camera& chase = camera("Chase", 1.0f);
    // It shares the depth of "Chase" but is inactive, so it must not compete for the view.
    camera("SameDepthEarlier", 1.0f).gameObject().SetActive(false);
    chase.setFieldOfView(75.0f);
    chase.transform().setPosition({3.0f, 2.0f, -5.0f});
    step();
    const DrawList& list = capture.latest();
    ASSERT_TRUE(list.hasView);
    EXPECT_EQ(list.view.eye, glm::vec3(3.0f, 2.0f, -5.0f));
    // This entry of a perspective matrix is the cotangent of half the vertical angle: 75 / 2 =
    // 37.5 degrees gives about 1.303. It would fail if the field of view were taken as horizontal.
    EXPECT_NEAR(list.view.projection[1][1], 1.0f / std::tan(glm::radians(37.5f)), 1e-4f);
    // A point ahead of the camera lands in front of it, in the middle of the screen.
    const glm::vec4 clip = list.view.projection * list.view.view * glm::vec4(3.0f, 2.0f, 5.0f, 1.0f);
    // The unturned camera looks along +z, so the point lies 10 units straight ahead. A point
    // behind it would have a negative w, and the division below would not reveal that.
    EXPECT_GT(clip.w, 0.0f);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);

    // With "Chase" off, the view falls back to "Behind", which was never moved from the origin.
    chase.setEnabled(false);
    step();
    EXPECT_EQ(capture.latest().view.eye, glm::vec3(0.0f));
}

// The box has a renderer, yet the opaque list must stay empty: solids need a view, while canvas
// items are placed on the screen without one.
TEST_F(SceneCaptureTest, WithoutACameraOnlyTheCanvasIsCaptured) {
    auto& box = make("Box");
    box.AddComponent<render::MeshRenderer>();
    auto& canvas = make("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::Image>().sprite = "menu_bg";
    step();
    EXPECT_FALSE(capture.latest().hasView);
    EXPECT_TRUE(capture.latest().opaque.empty());
    ASSERT_EQ(capture.latest().ui.size(), 1u);
}

// Five items are expected, in hierarchy order: the bar's fill at 0, the play button's image and
// caption at 1 and 2, the wheel button's image and caption at 3 and 4.
TEST_F(SceneCaptureTest, ImagesDrawTheirFillTintAndStateAndControlsWithoutTextAreCaptioned) {
    capture.spriteColors["bar"] = {0.2f, 0.8f, 0.2f, 1.0f};
    auto& canvas = make("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    auto& bar = make("Bar");
    bar.transform().SetParent(&canvas.transform(), false);
    // Centred on a screen 1280 wide, the full bar runs from 440 to 840; a fill of 0.25 keeps the
    // left 100 pixels and ends at 540.
    bar.AddComponent<ui::RectTransform>().sizeDelta = {400, 20};
    auto& fill = bar.AddComponent<ui::Image>();
    fill.sprite = "bar";
    // The tint multiplies the sprite's colour, so white at half alpha keeps the green and only
    // halves its opacity.
    fill.color = {1, 1, 1, 0.5f};
    fill.setFillAmount(0.25f);
    auto& play = make("PlayButton");
    play.transform().SetParent(&canvas.transform(), false);
    play.AddComponent<ui::RectTransform>();
    play.AddComponent<ui::Image>();
    play.AddComponent<ui::Button>().interactable = false;
    auto& wheel = make("ControlsButton2");
    wheel.transform().SetParent(&canvas.transform(), false);
    wheel.AddComponent<ui::RectTransform>().sizeDelta = {120, 60};
    wheel.AddComponent<ui::Image>();
    wheel.AddComponent<ui::Button>();
    wheel.AddComponent<ui::Caption>().text = "Steering wheel";
    step();

    const auto& ui = capture.latest().ui;
    ASSERT_EQ(ui.size(), 5u);
    EXPECT_EQ(ui[4].text, "Steering wheel") << "a caption shows, never the object's name";
    // "Steering wheel" has 14 characters, each reckoned at 0.62 of the pixel size in width, so the
    // size must stay below about 13.8 to fit into 120.
    EXPECT_LT(ui[4].pixelSize * 0.62f * 14.0f, 120.0f) << "and is sized to fit across its button";
    EXPECT_FLOAT_EQ(ui[0].rect.min.x, 440.0f);
    EXPECT_FLOAT_EQ(ui[0].rect.max.x, 540.0f) << "a quarter of the bar";
    EXPECT_EQ(ui[0].color, core::Color(0.2f, 0.8f, 0.2f, 0.5f));
    EXPECT_LT(ui[1].color.a, 1.0f) << "a button that takes no input shows dimmed";
    // This button has neither a text nor a Caption, so its label is made from the object's name
    // without "Button".
    EXPECT_EQ(ui[2].text, "Play");
    // Neither name has an entry in spriteColors, so the colours come from the capture itself and
    // must tell the two sprites apart.
    EXPECT_NE(capture.SpriteColor("a"), capture.SpriteColor("b"));
    EXPECT_EQ(capture.SpriteColor(""), core::Color::white());
}

TEST_F(SceneCaptureTest, AHeldTouchButtonDarkensAndSinksUnderTheFinger) {
    auto& canvas = make("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    auto& gas = make("GasButton");
    gas.transform().SetParent(&canvas.transform(), false);
    gas.AddComponent<ui::RectTransform>().sizeDelta = {130, 130};
    gas.AddComponent<ui::Image>();
    auto& hold = gas.AddComponent<ui::PointerHold>();
    step();
    // Taken as a copy, because the steps below refresh the list and this state is compared with
    // both the held and the released one.
    const DrawList::UiItem up = capture.latest().ui[0];
    // The press goes straight to the component, with no layout or hit test, so only the drawing of
    // the held state is tested.
    ASSERT_TRUE(ui::PointerDown(hold));
    step();
    const DrawList::UiItem down = capture.latest().ui[0];
    EXPECT_LT(down.color.r + down.color.g + down.color.b, up.color.r + up.color.g + up.color.b);
    EXPECT_LT(down.rect.size().x, up.rect.size().x);
    ASSERT_TRUE(ui::PointerUp(hold));
    step();
    // Letting go must bring back the very same colour, so the darkening may not build up from one
    // press to the next.
    EXPECT_EQ(capture.latest().ui[0].color, up.color);
}

TEST_F(SceneCaptureTest, LinesAreCapturedInWorldSpace) {
    camera("Eye");
    auto& guide = make("Guide");
    guide.transform().setPosition({10.0f, 0.0f, 0.0f});
    auto& line = guide.AddComponent<render::LineRenderer>();
    // The points are now local to "Guide": (0, 0, 5) on an object at x = 10 must be captured as
    // (10, 0, 5).
    line.useWorldSpace = false;
    line.setPositionCount(2);
    line.SetPosition(1, {0.0f, 0.0f, 5.0f});
    line.widthMultiplier = 0.5f;
    step();
    ASSERT_EQ(capture.latest().lines.size(), 1u);
    const DrawList::Line& drawn = capture.latest().lines.front();
    EXPECT_EQ(drawn.points.back(), glm::vec3(10.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(drawn.startWidth, 0.5f);
}

} // namespace
} // namespace tv::window
