/*
 * Drives the game scene with SDL mouse events pushed into the queue, so a walk is tested from
 * pointer input to the character's position. The fixture starts the scene, lets it run and finds
 * the manager whose character, camera and prompt the test reads. The test then presses, drags,
 * holds and lifts, comparing pixels and positions taken before and after.
 */
#include "window/WindowFixture.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>

namespace tv::test {
namespace {

// The driving scene in the window, walked with the mouse on the drawn stick as a finger would.
class WalkByTouch : public WindowFixture {
protected:
    GamePlayManager* gpm = nullptr;

    void SetUp() override {
        WindowFixture::SetUp();
        start(SceneNames::kGamePlay);
        session->RunFor(0.5);
        gpm = core::FindObjectOfType<GamePlayManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use gpm
        // unchecked.
        ASSERT_NE(gpm, nullptr);
    }

    ui::ScreenRect stick() const {
        const core::GameObject* object = core::GameObject::Find("WalkStick");
        const ui::CanvasLayout layout(glm::vec2(window->size()));
        const ui::PlacedElement* placed = object != nullptr ? layout.Find(*object) : nullptr;
        // ASSERT_NE can't be used in a function that returns a value, so a missing stick is
        // recorded as a failure and the test goes on with a default rect.
        EXPECT_NE(placed, nullptr) << "the stick is not on the screen";
        return placed != nullptr ? placed->rect : ui::ScreenRect{};
    }
    // A mouse event at a screen point (pixels from the bottom left), as the window system delivers it.
    void mouse(Uint32 type, glm::vec2 point) {
        SDL_Event event{};
        event.type = type;
        const auto x = static_cast<Sint32>(point.x);
        // SDL counts y down from the top: in a window 720 high, a point at y 100 is sent as 620.
        const auto y = static_cast<Sint32>(static_cast<float>(window->size().y) - point.y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = window->windowId();
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = window->windowId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
        session->Step();
    }
    glm::vec3 awayFromTheCamera() const {
        glm::vec3 away = gpm->human->transform().position() - gpm->TPSCam->transform().position();
        // Without height the direction lies on the ground, and at unit length a dot product with
        // it gives distance walked.
        away.y = 0.0f;
        return glm::normalize(away);
    }
};

TEST_F(WalkByTouch, DraggingTheDrawnStickUpWalksTheCharacterToTheFirstCarsPrompt) {
    const ui::ScreenRect base = stick();
    const window::Pixels before = shot();
    const glm::vec3 start = gpm->human->transform().position();
    const glm::vec3 away = awayFromTheCamera();
    // The prompt must start hidden, or finding it active after the walk would prove nothing.
    ASSERT_FALSE(gpm->intract1->activeInHierarchy());

    mouse(SDL_MOUSEBUTTONDOWN, base.center());
    mouse(SDL_MOUSEMOTION, base.center() + glm::vec2(0.0f, base.size().y * 0.5f));
    session->RunFor(0.2);
    EXPECT_GT(Region::Differing(before, shot(), glm::ivec2(base.min), glm::ivec2(base.max)), 100)
        << "the knob is drawn where the finger took it";
    // No new event is sent, so the stick stays held up for about a second in all.
    session->RunFor(0.8);
    mouse(SDL_MOUSEBUTTONUP, base.center() + glm::vec2(0.0f, base.size().y * 0.5f));

    const glm::vec3 walked = gpm->human->transform().position() - start;
    // Only movement along the starting direction counts: 3 units away and 4 sideways give 3.
    EXPECT_GT(glm::dot(walked, away), 2.0f) << "up on the stick walks away from the camera";
    EXPECT_TRUE(gpm->intract1->activeInHierarchy()) << "a second's walk reaches the first car";
    session->RunFor(0.05); // the stick lets go in the frame after the lift
    const glm::vec3 stopped = gpm->human->transform().position();
    session->RunFor(0.5);
    EXPECT_EQ(gpm->human->transform().position(), stopped) << "letting go of the stick stops the walk";
}

} // namespace
} // namespace tv::test
