#pragma once

#include "app/play/SpritePalette.h"
#include "app/run/GameSession.h"
#include "platform/window/capture/Pixels.h"
#include "platform/window/loop/GameWindow.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace tv {
class GamePlayManager;
namespace app {
class Pilot;
}
namespace core {
class GameObject;
}
} // namespace tv

namespace tv::test {

// The game in a real window drawn by Mesa's software GL, stepped on the fixed frame time, every frame drawn.
// Without a display the window opens on SDL's off-screen driver; the shader cache stays off so nothing is
// written to the home directory.
// A directory of the running test's own, removed before and after it.
class TestDirectory {
public:
    explicit TestDirectory(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() /
                (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestDirectory() { std::filesystem::remove_all(path_); }
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class WindowFixture : public ::testing::Test {
public:
    static void UseSoftwareDisplay() {
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }

    // Draws the scene as it stands now, without running a frame, and reads the picture back.
    window::Pixels redrawn() {
        window->capture().AfterLateUpdate();
        window->Draw();
        return window->Screenshot();
    }
    const window::GameWindow& shownIn() const { return *window; }
    // The start car the level stands ready for the player, or null when there is none.
    static core::GameObject* StartCar(const GamePlayManager& gpm);
    // Walks the character on the stick towards `car` until the get-in prompt shows, then lets go of the stick
    // and lets the character settle; false when the prompt never showed.
    static bool WalkUpTo(app::Pilot& pilot, const GamePlayManager& gpm, const core::GameObject& car);

protected:
    TestDirectory dir{"tv-window-"};
    std::ostringstream out;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<window::GameWindow> window;
    // The window's size, for a fixture that sets it before SetUp.
    glm::ivec2 windowSize{1280, 720};

    void SetUp() override {
        GameConstants::ResetForTests();
        UseSoftwareDisplay();
        app::RunOptions options;
        options.dataDir = dir.path().string();
        std::string error;
        session = app::GameSession::Open(options, out, error);
        ASSERT_TRUE(session) << error;
        window::WindowOptions shape;
        shape.hidden = true;
        shape.size = windowSize;
        shape.vsync = false;
        window = window::GameWindow::Open(session->engine(), shape, error);
        ASSERT_TRUE(window) << error;
        app::SpritePalette::Apply(window->capture());
        session->setFrameObserver([this] {
            window->PumpEvents();
            window->Draw();
        });
    }

    void TearDown() override {
        window.reset();
        session.reset();
        GameConstants::ResetForTests();
    }

    void start(const char* scene) {
        const auto index = session->engine().scenes().buildIndexOf(scene);
        ASSERT_TRUE(index) << scene;
        session->Start(*index);
    }
    window::Pixels shot() const { return window->Screenshot(); }

    // Opens the main menu as the player first meets it: from the start-up screen, the daily rewards over it.
    void openMainMenuUnderDailyRewards();

    // A mouse click at a screen point (pixels from the bottom left), as the window system delivers it.
    void click(glm::vec2 point);
    // A click in the middle of the named object's place on the screen; fails the test when it has none.
    void clickOn(const char* name);
    void key(int scancode, bool down);
};

// Colour checks over regions of a screenshot.
struct Region {
    // The fraction of the pixels in [min, max) (pixels from the bottom left) that are `paint` under some
    // light between dim and full.
    static double PaintedFraction(const window::Pixels& pixels, glm::ivec2 min, glm::ivec2 max,
                                  glm::vec3 paint);
    // How many pixels in [min, max) differ between the two pictures by more than a trace.
    static int Differing(const window::Pixels& a, const window::Pixels& b, glm::ivec2 min, glm::ivec2 max);
    // Mean luminance and mean step between neighbouring pixels along the rows y0..y1 (from the top), 0..1.
    static double MeanLuminance(const window::Pixels& pixels, int y0, int y1);
    static double MeanStep(const window::Pixels& pixels, int y0, int y1);
};

} // namespace tv::test
