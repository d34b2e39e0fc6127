#include "window/WindowFixture.h"

#include "app/pilot/Pilot.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Caption.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Text.h"
#include "platform/window/capture/PngFile.h"
#include "platform/window/gl/ShapeMeshes.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

namespace tv::test {
namespace {

glm::vec3 Rgb(core::Color c) {
    return {c.r, c.g, c.b};
}

// "DailyRewardsClaim" or "ControlsButton2": a name for code, with a capital straight after a small letter
// or a digit run on a word; the game's words ("Claim", "Steering wheel", "Level 2") have neither.
bool LooksLikeAName(const std::string& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto before = static_cast<unsigned char>(words[i - 1]);
        const auto at = static_cast<unsigned char>(words[i]);
        if ((std::islower(before) != 0 && std::isupper(at) != 0) ||
            (std::isalpha(before) != 0 && std::isdigit(at) != 0)) {
            return true;
        }
    }
    return false;
}

struct Shown {
    const core::GameObject* object;
    ui::ScreenRect rect;
};

// The controls a finger can press now: laid out, and the frontmost thing at their centre is the control or
// something on it.
std::vector<Shown> PressableControls(glm::vec2 screen) {
    const ui::CanvasLayout layout(screen);
    std::vector<Shown> shown;
    for (const ui::PlacedElement& placed : layout.elements()) {
        const core::GameObject& object = *placed.object;
        if (object.GetComponent<ui::Button>() == nullptr &&
            object.GetComponent<ui::PointerHold>() == nullptr) {
            continue;
        }
        const ui::PlacedElement* hit = layout.HitTest(placed.rect.center());
        for (const core::Transform* at = hit ? &hit->object->transform() : nullptr; at; at = at->parent()) {
            if (&at->gameObject() == &object) {
                shown.push_back({&object, placed.rect});
                break;
            }
        }
    }
    return shown;
}

bool Nested(const core::GameObject& a, const core::GameObject& b) {
    for (const core::Transform* at = a.transform().parent(); at; at = at->parent()) {
        if (&at->gameObject() == &b) {
            return true;
        }
    }
    return false;
}

void ExpectLaidOutForAPlayer(glm::ivec2 window, std::size_t atLeast) {
    const std::vector<Shown> controls = PressableControls(glm::vec2(window));
    EXPECT_GE(controls.size(), atLeast);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Shown& one = controls[i];
        SCOPED_TRACE(one.object->name);
        EXPECT_GE(one.rect.min.x, 0.0f);
        EXPECT_GE(one.rect.min.y, 0.0f);
        EXPECT_LE(one.rect.max.x, static_cast<float>(window.x));
        EXPECT_LE(one.rect.max.y, static_cast<float>(window.y));
        const auto* caption = one.object->GetComponent<ui::Caption>();
        ASSERT_NE(caption, nullptr) << "a control without the game's words on it";
        EXPECT_FALSE(LooksLikeAName(caption->text)) << caption->text;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Shown& other = controls[j];
            if (Nested(*one.object, *other.object) || Nested(*other.object, *one.object)) {
                continue;
            }
            const glm::vec2 overlap =
                glm::min(one.rect.max, other.rect.max) - glm::max(one.rect.min, other.rect.min);
            EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f) << "overlaps " << other.object->name;
        }
    }
}

// The driving scene with the player at the wheel of the start car, walked there on the stick and got in by a
// click at the get-in button.
GamePlayManager& AtTheWheel(app::GameSession& session, WindowFixture& fixture,
                            const std::function<void(glm::vec2)>& click) {
    auto* gpm = core::FindObjectOfType<GamePlayManager>();
    app::Pilot pilot(session, 60.0);
    EXPECT_TRUE(WindowFixture::WalkUpTo(pilot, *gpm, *WindowFixture::StartCar(*gpm)));
    const ui::CanvasLayout layout(glm::vec2(fixture.shownIn().size()));
    click(layout.Find(*core::GameObject::Find("GetInButton"))->rect.center());
    pilot.Wait(1.0);
    return *gpm;
}

class WindowShapes : public WindowFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    WindowShapes() { windowSize = GetParam(); }
};

TEST_P(WindowShapes, TheMainMenuAndTheDrivingSceneFitTheWindowInTheGamesWords) {
    start(SceneNames::kStartUp);
    session->RunFor(6.0);
    ASSERT_EQ(session->engine().scenes().activeScene().name, SceneNames::kMainMenu);
    ASSERT_EQ(window->size(), GetParam());
    {
        // Only the window's own claim, reload and cross: the menu behind it takes no finger.
        SCOPED_TRACE("the daily rewards over the menu");
        ExpectLaidOutForAPlayer(window->size(), 3);
    }
    click(ui::CanvasLayout(glm::vec2(window->size()))
              .Find(*core::GameObject::Find("DailyRewardsCrossButton"))
              ->rect.center());
    session->RunFor(0.5);
    {
        SCOPED_TRACE("the main menu");
        ExpectLaidOutForAPlayer(window->size(), 8);
    }

    start(SceneNames::kGamePlay);
    AtTheWheel(*session, *this, [this](glm::vec2 at) { click(at); });
    ASSERT_NE(core::FindObjectOfType<GamePlayManager>()->playerCar(), nullptr);
    SCOPED_TRACE("at the wheel");
    ExpectLaidOutForAPlayer(window->size(), 9);
}

// The race's pedals and steering buttons keep to the bottom corners, as far from the edges as on the
// reference screen, whatever the window's shape.
TEST_P(WindowShapes, TheRacesPedalsKeepToTheBottomCorners) {
    start(SceneNames::kKitRace1);
    session->RunFor(5.0);
    ExpectLaidOutForAPlayer(window->size(), 6);
    const ui::CanvasLayout layout(glm::vec2(window->size()));
    const float scale = ui::CanvasLayout::ScaleFactor(glm::vec2(window->size()));
    const ui::ScreenRect gas = layout.Find(*core::GameObject::Find("AccelButton"))->rect;
    const ui::ScreenRect left = layout.Find(*core::GameObject::Find("LeftButton"))->rect;
    EXPECT_NEAR(static_cast<float>(window->size().x) - gas.max.x, 10.0f * scale, 1.0f);
    EXPECT_NEAR(left.min.x, 10.0f * scale, 1.0f);
    EXPECT_NEAR(gas.min.y, 30.0f * scale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(FourThreeSixteenNinePhone, WindowShapes,
                         ::testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720),
                                           glm::ivec2(1560, 720)));

class DrivingView : public WindowFixture {
protected:
    GamePlayManager* gpm = nullptr;
    void SetUp() override {
        WindowFixture::SetUp();
        start(SceneNames::kGamePlay);
        gpm = &AtTheWheel(*session, *this, [this](glm::vec2 at) { click(at); });
        ASSERT_NE(gpm->playerCar(), nullptr);
    }
};

// Every number of the driving display has a label next to it, and both are big enough to read on a phone.
TEST_F(DrivingView, EveryValueOfTheDisplayHasItsLabelBesideIt) {
    gpm->driftPanel->gameObject().SetActive(true);
    const ui::CanvasLayout layout(glm::vec2(window->size()));
    const std::vector<const ui::Text*> values = {
        gpm->cashText.get(),
        gpm->nosCounter.get(),
        gpm->DSM->scoreText.get(),
        gpm->DSM->mainScoreText.get(),
        gpm->DSM->Multiplier.get(),
        core::GameObject::Find("SpeedText")->GetComponent<ui::Text>(),
        core::GameObject::Find("GearText")->GetComponent<ui::Text>()};
    int checked = 0;
    for (const ui::Text* value : values) {
        ASSERT_NE(value, nullptr);
        SCOPED_TRACE(value->name());
        const ui::PlacedElement* shown = layout.Find(value->gameObject());
        if (shown == nullptr) {
            continue;
        }
        const core::GameObject* labelObject = core::GameObject::Find(value->name() + "Label");
        ASSERT_NE(labelObject, nullptr) << "no label";
        const auto* label = labelObject->GetComponent<ui::Text>();
        EXPECT_FALSE(label->text.empty());
        const ui::PlacedElement* beside = layout.Find(*labelObject);
        ASSERT_NE(beside, nullptr);
        const glm::vec2 gap =
            glm::max(glm::max(beside->rect.min - shown->rect.max, shown->rect.min - beside->rect.max),
                     glm::vec2(0.0f));
        EXPECT_LT(glm::length(gap), 40.0f) << "the label is far off";
        EXPECT_GE(static_cast<float>(value->fontSize) * shown->pixelsPerUnit.y, 20.0f) << "too small to read";
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

// The car stands on wheels: drawing the frame without them changes the picture where the wheels are, and
// what they add there is tyre.
TEST_F(DrivingView, TheCarsWheelsAreDrawn) {
    window::DrawList with = window->capture().latest();
    window::DrawList without = with;
    std::erase_if(without.opaque,
                  [](const auto& solid) { return solid.shape == window::DrawList::Shape::Wheel; });
    ASSERT_GE(with.opaque.size() - without.opaque.size(), 4u);
    window->Draw(with);
    const window::Pixels wheels = window->Screenshot();
    window->Draw(without);
    const window::Pixels bare = window->Screenshot();

    const glm::mat4 toClip = with.view.projection * with.view.view;
    const auto onScreen = [&](glm::vec3 point) {
        const glm::vec4 clip = toClip * glm::vec4(point, 1.0f);
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * with.screen;
    };
    // Seen from the chase camera the body hides most of each wheel; what shows below it and at its sides
    // still changes the picture inside the wheels' own squares on the screen.
    int changed = 0;
    for (const physics::WheelCollider* wheel :
         gpm->playerCar()->gameObject().GetComponentsInChildren<physics::WheelCollider>()) {
        glm::vec3 centre;
        glm::quat turn;
        wheel->GetWorldPose(centre, turn);
        const glm::vec2 middle = onScreen(centre);
        const float reach =
            glm::distance(onScreen(centre + glm::vec3(0.0f, wheel->radius, 0.0f)), middle) + 2.0f;
        changed += Region::Differing(wheels, bare, glm::ivec2(middle - reach), glm::ivec2(middle + reach));
    }
    EXPECT_GT(changed, 150) << "the player's wheels";
    EXPECT_GT(
        Region::PaintedFraction(wheels, {0, 0}, {wheels.width, wheels.height}, window::ShapeMeshes::kTyre),
        Region::PaintedFraction(bare, {0, 0}, {bare.width, bare.height}, window::ShapeMeshes::kTyre));
}

using RaceView = WindowFixture;

// In a race the road stands apart from the grass: both show, each in its own paint, and the edges in theirs.
TEST_F(RaceView, TheRoadIsDrawnInAColourApartFromTheGround) {
    start(SceneNames::kKitRace1);
    session->RunFor(6.0);
    const auto paint = [](const char* name) {
        return Rgb(
            core::GameObject::Find(name)->GetComponent<render::MeshRenderer>()->sharedMaterial()->color());
    };
    const glm::vec3 road = paint("RoadSlab1");
    const glm::vec3 grass = paint("Ground");
    const glm::vec3 edge = paint("RoadSlab1EdgeLeft");
    ASSERT_GT(glm::distance(road, grass), 0.2f);
    const window::Pixels picture = shot();
    const glm::ivec2 low{0, 0};
    const glm::ivec2 high{picture.width, picture.height / 2};
    EXPECT_GT(Region::PaintedFraction(picture, low, high, road), 0.15) << "the road";
    EXPECT_GT(Region::PaintedFraction(picture, low, high, grass), 0.05) << "the grass beside it";
    EXPECT_GT(Region::PaintedFraction(picture, low, high, edge), 0.005) << "its edges";
}

// The race's pedals answer the drive keys as the driving scene's buttons do: the up arrow holds the gas
// pedal, and the player's car, waiting on the grid for its gas, drives off.
TEST_F(RaceView, TheUpArrowHoldsTheGasPedalAndTheCarDrivesOff) {
    start(SceneNames::kKitRace1);
    session->RunFor(5.0);
    const core::GameObject* car = core::GameObject::Find("PlayerCar");
    const auto* gas = core::GameObject::Find("AccelButton")->GetComponent<ui::PointerHold>();
    ASSERT_NE(car, nullptr);
    const glm::vec3 waiting = car->transform().position();
    key(SDL_SCANCODE_UP, true);
    EXPECT_TRUE(gas->held());
    session->RunFor(3.0);
    EXPECT_GT(glm::distance(car->transform().position(), waiting), 5.0f);
    key(SDL_SCANCODE_UP, false);
    EXPECT_FALSE(gas->held());
}

class KitMenuView : public WindowFixture {
protected:
    void press(const char* name) {
        click(ui::CanvasLayout(glm::vec2(window->size())).Find(*core::GameObject::Find(name))->rect.center());
        session->RunFor(1.0);
    }
};

// The racing kit's menu, its settings, its showroom with a colour picker open and its level list each read in
// the game's words, and the showroom's stat bars say what they measure.
TEST_F(KitMenuView, EveryScreenOfTheKitMenuIsInTheGamesWords) {
    start(SceneNames::kKitMenu);
    session->RunFor(1.0);
    {
        SCOPED_TRACE("the kit menu");
        ExpectLaidOutForAPlayer(window->size(), 6);
    }
    press("SettingsButton");
    {
        SCOPED_TRACE("the settings");
        ExpectLaidOutForAPlayer(window->size(), 7);
    }
    start(SceneNames::kKitMenu);
    session->RunFor(1.0);
    press("GarageButton");
    {
        SCOPED_TRACE("the showroom");
        ExpectLaidOutForAPlayer(window->size(), 7);
        const ui::CanvasLayout layout(glm::vec2(window->size()));
        for (const std::string bar : {"VehicleSpeed", "VehicleBraking", "VehicleNitro"}) {
            SCOPED_TRACE(bar);
            const core::GameObject* label = core::GameObject::Find(bar + "Label");
            ASSERT_NE(label, nullptr) << "no label";
            EXPECT_FALSE(label->GetComponent<ui::Text>()->text.empty());
            const ui::PlacedElement* words = layout.Find(*label);
            const ui::PlacedElement* shown = layout.Find(*core::GameObject::Find(bar));
            ASSERT_TRUE(words != nullptr && shown != nullptr);
            EXPECT_LT(glm::distance(words->rect.center().y, shown->rect.center().y), 10.0f)
                << "not beside it";
            EXPECT_LE(words->rect.max.x, shown->rect.min.x) << "runs into its bar";
        }
    }
    press("WheelColorButton");
    {
        SCOPED_TRACE("the rim colours");
        ExpectLaidOutForAPlayer(window->size(), 6);
    }
    start(SceneNames::kKitMenu);
    session->RunFor(1.0);
    press("PlayButton");
    SCOPED_TRACE("the levels");
    ExpectLaidOutForAPlayer(window->size(), 4);
}

} // namespace
} // namespace tv::test
