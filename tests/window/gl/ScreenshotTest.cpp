#include "window/WindowFixture.h"

#include "app/pilot/OnScreen.h"
#include "app/pilot/Pilot.h"
#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace tv::test {
namespace {

glm::vec3 Rgb(core::Color c) {
    return {c.r, c.g, c.b};
}

// Where an object's UI rectangle is on the screen this frame.
ui::ScreenRect RectOf(const window::GameWindow& window, const std::string& name) {
    const core::GameObject* object = core::GameObject::Find(name);
    const ui::CanvasLayout layout(glm::vec2(window.size()));
    const ui::PlacedElement* placed = object ? layout.Find(*object) : nullptr;
    return placed ? placed->rect : ui::ScreenRect{};
}

// Showing `value` in `label` changes the picture inside the label's box, and nowhere else.
void ExpectDrawnInItsBox(WindowFixture& fixture, ui::Text& label, const std::string& value) {
    label.text = value;
    const window::Pixels with = fixture.redrawn();
    label.setEnabled(false);
    const window::Pixels without = fixture.redrawn();
    const ui::ScreenRect box = RectOf(fixture.shownIn(), label.gameObject().name);
    const int inside = Region::Differing(with, without, glm::ivec2(box.min), glm::ivec2(box.max));
    EXPECT_GT(inside, 40) << "the text is not drawn";
    EXPECT_EQ(Region::Differing(with, without, {0, 0}, glm::ivec2(with.width, with.height)), inside)
        << "the text drew outside its box";
}

class DrivingSceneScreenshot : public WindowFixture {
protected:
    GamePlayManager* gpm = nullptr;

    // Walks the character to the start car until the get-in prompt shows, then clicks its button through the
    // window's own events, and drives off on the keyboard.
    void getInAndDrive() {
        start(SceneNames::kGamePlay);
        gpm = core::FindObjectOfType<GamePlayManager>();
        ASSERT_NE(gpm, nullptr);
        app::Pilot pilot(*session, 60.0);
        const core::GameObject* car = StartCar(*gpm);
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(WalkUpTo(pilot, *gpm, *car));
        click(RectOf(*window, "GetInButton").center());
        pilot.Wait(0.5);
        ASSERT_NE(gpm->playerCar(), nullptr) << "the click at the get-in button did not get the player in";
        const glm::vec3 parked = gpm->playerCar()->transform().position();
        key(SDL_SCANCODE_W, true);
        pilot.Wait(1.5);
        key(SDL_SCANCODE_W, false);
        pilot.Wait(0.5);
        ASSERT_GT(glm::distance(gpm->playerCar()->transform().position(), parked), 2.0f)
            << "the W key did not drive the car";
    }

    // The player car's body box as it stands on the screen: the bounds of its eight projected corners.
    ui::ScreenRect projectedCar() const {
        const packages::CarController* car = gpm->playerCar();
        const auto* box = car->gameObject().GetComponent<physics::BoxCollider>();
        const window::DrawList& drawn = window->capture().latest();
        const glm::mat4 toClip =
            drawn.view.projection * drawn.view.view * car->transform().localToWorldMatrix();
        ui::ScreenRect rect{glm::vec2(std::numeric_limits<float>::max()),
                            glm::vec2(-std::numeric_limits<float>::max())};
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                 corner & 4 ? 0.5f : -0.5f};
            const glm::vec4 clip = toClip * glm::vec4(box->center() + sign * box->size(), 1.0f);
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            const glm::vec2 pixel = (ndc * 0.5f + 0.5f) * drawn.screen;
            rect.min = glm::min(rect.min, pixel);
            rect.max = glm::max(rect.max, pixel);
        }
        return rect;
    }

    glm::vec3 carPaint() const {
        const core::GameObject* body = gpm->playerCar()->transform().Find("Body") != nullptr
                                           ? &gpm->playerCar()->transform().Find("Body")->gameObject()
                                           : nullptr;
        return Rgb(body->GetComponent<render::MeshRenderer>()->sharedMaterial()->color());
    }
};

TEST_F(DrivingSceneScreenshot, ThePlayerCarShowsInItsPaintWithinItsProjectedBounds) {
    getInAndDrive();
    const ui::ScreenRect car = projectedCar();
    ASSERT_GT(car.size().x, 20.0f);
    ASSERT_GT(car.size().y, 10.0f);
    const double painted =
        Region::PaintedFraction(shot(), glm::ivec2(car.min), glm::ivec2(car.max), carPaint());
    EXPECT_GT(painted, 0.3) << "the car's box on screen is mostly something else";
    // A look at the sky above the car finds no car paint there.
    const glm::ivec2 sky{0, window->size().y - 40};
    EXPECT_LT(Region::PaintedFraction(shot(), sky, sky + glm::ivec2(window->size().x, 40), carPaint()), 0.01);
}

TEST_F(DrivingSceneScreenshot, AReplayOfAFramesDrawCallsShowsTheSamePicture) {
    getInAndDrive();
    window::GlFrameRecord record;
    window->renderer().Record(&record);
    const window::Pixels drawn = redrawn();
    window->renderer().Record(nullptr);
    const auto has = [&](auto test) { return std::any_of(record.calls.begin(), record.calls.end(), test); };
    ASSERT_TRUE(has([](const auto& call) { return call.litLayout && !call.blend; })) << "no solid shape";
    ASSERT_TRUE(has([](const auto& call) { return !call.litLayout && !call.depthTest; })) << "no UI";
    // Another picture first, so that a replay leaving anything out shows.
    window->Draw(window::DrawList{});
    window->renderer().Replay(record, window->size());
    const window::Pixels replayed = shot();
    EXPECT_EQ(Region::Differing(drawn, replayed, {0, 0}, {drawn.width, drawn.height}), 0);
}

TEST_F(DrivingSceneScreenshot, TheGroundBandsAreNeitherWashedOutNorNoisy) {
    getInAndDrive();
    const window::Pixels picture = shot();
    const glm::vec3 sky = Rgb(window->capture().latest().clearColor);
    // The lower half is ground and road seen from the chase camera, not the sky left by the clear; medium
    // precision shading turns it to speckle under software GL.
    for (int y = picture.height / 2; y + 40 <= picture.height; y += 40) {
        SCOPED_TRACE("rows " + std::to_string(y));
        const int fromBottom = picture.height - y - 40;
        EXPECT_LT(Region::PaintedFraction(picture, {0, fromBottom}, {picture.width, fromBottom + 40}, sky),
                  0.2);
        EXPECT_LT(Region::MeanLuminance(picture, y, y + 40), 0.9);
        EXPECT_GT(Region::MeanLuminance(picture, y, y + 40), 0.05);
        EXPECT_LT(Region::MeanStep(picture, y, y + 40), 0.02);
    }
}

TEST_F(DrivingSceneScreenshot, TheCoinCounterIsDrawnInItsBox) {
    getInAndDrive();
    ASSERT_NE(gpm->cashText.get(), nullptr);
    ExpectDrawnInItsBox(*this, *gpm->cashText, "12,345");
}

// The main menu as the start-up screen opens it, with the daily rewards window over it.
class MainMenuScreenshot : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        openMainMenuUnderDailyRewards();
    }
    std::string scene() const { return session->engine().scenes().activeScene().name; }
    // Closes the daily rewards window by a click at its cross, as the player does.
    void closeDailyRewards() {
        click(RectOf(*window, "DailyRewardsCrossButton").center());
        session->RunFor(0.5);
        ASSERT_FALSE(app::Shown("DailyRewardsWindow")) << "the click at the cross did not close the window";
    }
};

TEST_F(MainMenuScreenshot, EveryButtonShowsItsColourInsideItsRectangle) {
    closeDailyRewards();
    const window::Pixels picture = shot();
    const ui::CanvasLayout layout(glm::vec2(window->size()));
    int checked = 0;
    for (const ui::Button* button : core::FindObjectsOfType<ui::Button>()) {
        const ui::PlacedElement* placed = layout.Find(button->gameObject());
        const auto* image = button->GetComponent<ui::Image>();
        ASSERT_NE(placed, nullptr) << button->name();
        ASSERT_NE(image, nullptr) << button->name();
        const glm::vec3 paint = Rgb(window->capture().SpriteColor(image->sprite)) * Rgb(image->color);
        // The caption takes the middle; the rest of the rectangle is the button's own colour.
        EXPECT_GT(Region::PaintedFraction(picture, glm::ivec2(placed->rect.min), glm::ivec2(placed->rect.max),
                                          paint),
                  0.7)
            << button->name();
        ++checked;
    }
    EXPECT_GE(checked, 6) << "the menu's buttons";
}

// Each panel a menu button opens is drawn over the menu in its backdrop's colour, and its close button, in
// front of the menu's own, closes it.
TEST_F(MainMenuScreenshot, EachPanelOpensOverTheMenuAndClosesByItsButton) {
    closeDailyRewards();
    const glm::vec3 backdrop = Rgb(window->capture().SpriteColor("panel"));
    const struct {
        const char* opener;
        const char* panel;
        std::vector<const char*> closers; // the exit dialog brings the rating prompt over it
    } kPanels[] = {{"StoreButton", "StorePanel", {"StoreCloseButton"}},
                   {"SettingsButton", "SettingsPanel", {"SettingsCloseButton"}},
                   {"PrivacyButton", "PrivacyPanel", {"PrivacyCloseButton"}},
                   {"ExitButton", "ExitPanel", {"RatingCloseButton", "ExitNoButton"}}};
    for (const auto& each : kPanels) {
        SCOPED_TRACE(each.panel);
        click(RectOf(*window, each.opener).center());
        session->RunFor(0.5);
        ASSERT_TRUE(app::Shown(each.panel));
        const ui::ScreenRect rect = RectOf(*window, each.panel);
        EXPECT_GT(Region::PaintedFraction(shot(), glm::ivec2(rect.min), glm::ivec2(rect.max), backdrop),
                  0.25);
        for (const char* closer : each.closers) {
            click(RectOf(*window, closer).center());
            session->RunFor(0.5);
        }
        EXPECT_FALSE(app::Shown(each.panel)) << "its close button did not close it";
    }
}

TEST_F(MainMenuScreenshot, TheCoinCounterIsDrawnInItsBox) {
    ExpectDrawnInItsBox(*this, *core::GameObject::Find("CashText")->GetComponent<ui::Text>(), "1,500");
}

TEST_F(MainMenuScreenshot, AClickLandsWhereItIsAndAtPlayLeadsToTheModeScreen) {
    const ui::ScreenRect play = RectOf(*window, "PlayButton");
    click(play.center()); // on the daily rewards window over it
    session->RunFor(1.0);
    EXPECT_EQ(scene(), SceneNames::kMainMenu);
    closeDailyRewards();
    click({play.center().x, play.max.y + 20.0f}); // just above it, on the backdrop
    session->RunFor(1.0);
    EXPECT_EQ(scene(), SceneNames::kMainMenu);

    click(play.center());
    session->RunFor(8.0);
    EXPECT_EQ(scene(), SceneNames::kModeSelection);
    EXPECT_NE(out.str().find("scene  FakeLoadingScreen"), std::string::npos) << out.str();
}

using StartUpScreenshot = WindowFixture;

TEST_F(StartUpScreenshot, TheLoadingBarIsFilledAsFarAsItsFillAmount) {
    start(SceneNames::kStartUp);
    session->RunFor(2.5);
    const auto* bar = core::GameObject::Find("FillBar")->GetComponent<ui::Image>();
    ASSERT_GT(bar->fillAmount(), 0.3f);
    ASSERT_LT(bar->fillAmount(), 0.7f);
    const ui::ScreenRect rect = RectOf(*window, "FillBar");
    const float filledTo = rect.min.x + rect.size().x * bar->fillAmount();
    const glm::vec3 paint = Rgb(window->capture().SpriteColor(bar->sprite));
    const window::Pixels picture = shot();
    const glm::ivec2 low(rect.min);
    const glm::ivec2 high(rect.max);
    EXPECT_GT(Region::PaintedFraction(picture, low, {static_cast<int>(filledTo) - 2, high.y}, paint), 0.95);
    EXPECT_LT(Region::PaintedFraction(picture, {static_cast<int>(filledTo) + 2, low.y}, high, paint), 0.05);
}

} // namespace
} // namespace tv::test
