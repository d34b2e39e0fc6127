/*
 * Drives the game window with made-up SDL events and measures the screenshots it gives back.
 * Clicks and keys go into SDL's queue, and a session step follows each one; the frame observer set
 * in SetUp then pumps the queue and draws. The Region functions read pixels as 0..1 colours
 * through one helper that counts rows from the bottom.
 */
#include "WindowFixture.h"

#include "app/pilot/OnScreen.h"
#include "app/pilot/Pilot.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tv::test {
namespace {

glm::vec3 At(const window::Pixels& pixels, int x, int yFromBottom) {
    // Picture rows run from the top: at a height of 720, yFromBottom 0 reads row 719.
    const auto p = pixels.at(x, pixels.height - 1 - yFromBottom);
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// The Rec. 709 weights add up to 1, so white gives 1; they are applied to the stored values with
// no gamma decoding.
double Luminance(glm::vec3 c) {
    return static_cast<double>(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b);
}

} // namespace

void WindowFixture::clickOn(const char* name) {
    const core::GameObject* object = core::GameObject::Find(name);
    // A failed ASSERT returns from this function only, so the calling test runs on.
    ASSERT_NE(object, nullptr) << name;
    const ui::CanvasLayout layout(glm::vec2(window->size()));
    const ui::PlacedElement* placed = layout.Find(*object);
    ASSERT_NE(placed, nullptr) << name;
    click(placed->rect.center());
}

void WindowFixture::click(glm::vec2 point) {
    const glm::ivec2 size = window->size();
    // Press and release each get a step of their own, so the game meets them one after the other.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window->windowId();
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(point.x);
        // SDL counts y from the top: in a window 720 high, a point at y 20 is sent as 700.
        event.button.y = static_cast<Sint32>(static_cast<float>(size.y) - point.y);
        SDL_PushEvent(&event);
        session->Step();
    }
}

void WindowFixture::key(int scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = window->windowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    SDL_PushEvent(&event);
    session->Step();
}

void WindowFixture::openMainMenuUnderDailyRewards() {
    start(SceneNames::kStartUp);
    session->RunFor(6.0);
    ASSERT_EQ(session->engine().scenes().activeScene().name, SceneNames::kMainMenu);
    ASSERT_TRUE(app::Shown("DailyRewardsWindow"));
}

core::GameObject* WindowFixture::StartCar(const GamePlayManager& gpm) {
    core::GameObject* car = nullptr;
    for (const auto& candidate : gpm.lm->startCars) {
        // Null and inactive entries leave the choice as it was, so with several active cars the
        // last one wins.
        car = candidate && candidate->activeInHierarchy() ? candidate.get() : car;
    }
    return car;
}

bool WindowFixture::WalkUpTo(app::Pilot& pilot, const GamePlayManager& gpm, const core::GameObject& car) {
    const bool prompted = pilot.RunUntil(
        [&] {
            pilot.WalkTowards(car.transform().position());
            return gpm.intract1 && gpm.intract1->activeInHierarchy();
        },
        20.0);
    // The stick is let go on a timeout too, so the character does not walk on after a failure.
    pilot.Stick({0.0f, 0.0f});
    pilot.Wait(0.2);
    return prompted;
}

double Region::PaintedFraction(const window::Pixels& pixels, glm::ivec2 min, glm::ivec2 max,
                               glm::vec3 paint) {
    // A region wholly outside the picture shrinks to nothing here, and the result is then 0.
    min = glm::clamp(min, glm::ivec2(0), glm::ivec2(pixels.width, pixels.height));
    max = glm::clamp(max, glm::ivec2(0), glm::ivec2(pixels.width, pixels.height));
    int painted = 0;
    int total = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const glm::vec3 c = At(pixels, x, y);
            // The multiple of paint nearest to c; what is left over is the difference in hue. For
            // paint (0.8, 0.1, 0.1), a pixel (0.4, 0.05, 0.05) gives 0.33 / 0.66 = 0.5 with
            // nothing left and counts, while grey (0.4, 0.4, 0.4) leaves about 0.49 and does not.
            // The floor avoids dividing by zero for black paint, which gets light 0 and so never
            // matches.
            const float light = glm::dot(c, paint) / std::max(glm::dot(paint, paint), 1e-6f);
            painted += light > 0.3f && light < 1.15f && glm::length(c - light * paint) < 0.06f ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(painted) / total : 0.0;
}

int Region::Differing(const window::Pixels& a, const window::Pixels& b, glm::ivec2 min, glm::ivec2 max) {
    int differing = 0;
    // The bounds come from a alone, so b must be at least as large.
    for (int y = std::max(min.y, 0); y < std::min(max.y, a.height); ++y) {
        for (int x = std::max(min.x, 0); x < std::min(max.x, a.width); ++x) {
            // A change in one channel alone counts from 13 of 255 levels up.
            differing += glm::length(At(a, x, y) - At(b, x, y)) > 0.05f ? 1 : 0;
        }
    }
    return differing;
}

double Region::MeanLuminance(const window::Pixels& pixels, int y0, int y1) {
    double sum = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Here y counts from the top, and this flip cancels the one in At. Rows are not
            // clamped: y0 must be below y1 and both within the picture.
            sum += Luminance(At(pixels, x, pixels.height - 1 - y));
        }
    }
    return sum / (static_cast<double>(y1 - y0) * pixels.width);
}

double Region::MeanStep(const window::Pixels& pixels, int y0, int y1) {
    double sum = 0.0;
    for (int y = y0; y < y1; ++y) {
        // Each pixel is compared with its left neighbour, which gives width - 1 steps a row, the
        // number divided by below.
        for (int x = 1; x < pixels.width; ++x) {
            sum += std::abs(Luminance(At(pixels, x, pixels.height - 1 - y)) -
                            Luminance(At(pixels, x - 1, pixels.height - 1 - y)));
        }
    }
    return sum / (static_cast<double>(y1 - y0) * (pixels.width - 1));
}

} // namespace tv::test
