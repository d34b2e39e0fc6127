/*
 * Runs PlayRun inside the test process and judges it from outside: by exit status, the timeline on
 * the output stream, the message on the error stream and the picture file. Tests that need a
 * window ask for the software display first, while the one about a missing display strips the
 * environment instead. Status 0 means the picture was written, 2 a failure, and 128 plus the
 * signal number a run cut short by a signal. A kit menu test clicks through a window fixture, and
 * the last test checks size parsing alone.
 */
#include "window/WindowFixture.h"

#include "app/command/PlayCommand.h"
#include "app/pilot/OnScreen.h"
#include "app/play/PlayRun.h"
#include "platform/window/capture/PngFile.h"
#include "state/SceneNames.h"
#include "support/CueStream.h"

#include <csignal>
#include <cstdlib>
#include <optional>

namespace tv::app {
namespace {

// Runs `play` in this process, as the command line would.
class PlayRunTest : public ::testing::Test {
protected:
    test::TestDirectory dir{"tv-play-"};
    std::ostringstream out;
    std::ostringstream err;

    // These constants outlive a fixture, so they are reset on both sides: before, against what an
    // earlier test left, and after, for the next one.
    void SetUp() override { GameConstants::ResetForTests(); }
    void TearDown() override { GameConstants::ResetForTests(); }
    // The run's data directory lies inside this test's own directory, so one test's data does not
    // reach another.
    PlayOptions options() const {
        PlayOptions chosen;
        chosen.run.dataDir = (dir.path() / "data").string();
        return chosen;
    }
};

// Takes away every way to a display for one test and puts them back after it.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, since the pointer from getenv may not survive a
            // change to the environment. An empty optional marks a variable that was unset, as
            // distinct from one set to an empty value.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    // Puts back only variables that had a value. One that was unset before is not removed here, so
    // a test that sets it while this object lives must unset it again.
    ~NoDisplay() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            }
        }
    }
    // A copy would put the environment back a second time, from its own destructor.
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(PlayRunTest, WritesTheFrameAtTheAskedTimeAsAPngOfTheWindowsSize) {
    test::WindowFixture::UseSoftwareDisplay();
    PlayOptions chosen = options();
    chosen.screenSize = {640, 360};
    chosen.screenshot = (dir.path() / "menu.png").string();
    // By this moment the run must have gone from start-up to the main menu, as the scene line
    // checks. The timeline prints times with two decimals, hence "5.50 s".
    chosen.screenshotAt = 5.5;
    ASSERT_EQ(PlayRun(chosen, out, err).Run(), 0) << err.str();
    EXPECT_NE(out.str().find("scene  MainMenu"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("5.50 s  screenshot"), std::string::npos) << out.str();

    std::string error;
    // Decoding the file proves it is a real PNG, and its size must be the one asked for.
    const auto picture = window::PngFile::Read(*chosen.screenshot, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 360);
}

TEST_F(PlayRunTest, AScreenshotOfTheWatchedRoadIsWrittenOnceAndEndsItWell) {
    test::WindowFixture::UseSoftwareDisplay();
    PlayOptions chosen = options();
    chosen.screenSize = {320, 180};
    chosen.autoplay = true;
    chosen.screenshot = (dir.path() / "road.png").string();
    chosen.screenshotAt = 1.0;
    ASSERT_EQ(PlayRun(chosen, out, err).Run(), 0) << err.str();
    const std::string printed = out.str();
    // The second search starts one character past the first hit, so it finds only a further
    // screenshot line.
    const auto first = printed.find("  screenshot ");
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_EQ(printed.find("  screenshot ", first + 1), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::exists(*chosen.screenshot));
    // The road ends because the picture is taken, not because a step failed.
    EXPECT_NE(printed.find("the screenshot is written"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("autoplay stopped"), std::string::npos) << printed;
    EXPECT_EQ(err.str(), "");
}

TEST_F(PlayRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    test::WindowFixture::UseSoftwareDisplay();
    PlayOptions chosen = options();
    // The test never creates the "missing" directory, so the picture has nowhere to go.
    chosen.screenshot = (dir.path() / "missing" / "shot.png").string();
    chosen.screenshotAt = 0.1;
    EXPECT_EQ(PlayRun(chosen, out, err).Run(), 2);
    EXPECT_NE(err.str().find("the screenshot can't be written"), std::string::npos) << err.str();
}

TEST_F(PlayRunTest, AScreenshotRunThatWritesNoPictureSaysSoAndFails) {
    test::WindowFixture::UseSoftwareDisplay();
    // A signal gives 128 plus its number, the shell's convention: SIGINT is 2, so 130. In the last
    // case the road is capped at 1 s and the picture is due at 30 s, so the run ends first and
    // reports 2.
    const struct {
        const char* name;
        bool autoplay;
        double roadSeconds;   // the cap on the watched road
        const char* signalAt; // the timeline's line at which SIGINT arrives, or null
        const char* says;
        int status;
    } kCases[] = {
        {"a quit signal on the watched road", true, 900.0, "scene  MainMenu", "a quit signal arrived first",
         128 + SIGINT},
        {"a quit signal in free play", false, 900.0, "scene  MainMenu", "a quit signal arrived first",
         128 + SIGINT},
        {"a moment after the road's end", true, 1.0, nullptr,
         "the run ended at 1.00 s, before the screenshot's moment 30.00 s", 2},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        PlayOptions chosen = options();
        chosen.screenSize = {320, 180};
        chosen.autoplay = each.autoplay;
        // The 900 s cap lies far beyond the picture's 30 s, so in the signal cases it cannot be
        // what ends the run.
        chosen.run.seconds = each.roadSeconds;
        chosen.screenshot = (dir.path() / "never.png").string();
        chosen.screenshotAt = 30.0;
        test::CueStream timeline(each.signalAt != nullptr ? each.signalAt : "", [&each] {
            if (each.signalAt != nullptr) {
                // The signal is handled before raise returns, in the middle of printing the scene
                // line. PlayRun must have its own handler in place by then, or the default action
                // would end the whole test process.
                std::raise(SIGINT);
            }
        });
        std::ostream runOut(&timeline);
        // Fresh for each case, so a message from an earlier one cannot satisfy this check.
        std::ostringstream runErr;
        EXPECT_EQ(PlayRun(chosen, runOut, runErr).Run(), each.status) << runErr.str();
        EXPECT_NE(runErr.str().find(std::string("no screenshot was written: ") + each.says),
                  std::string::npos)
            << runErr.str();
        EXPECT_FALSE(std::filesystem::exists(*chosen.screenshot));
    }
}

TEST_F(PlayRunTest, KitOpensTheWindowAtTheKitMenu) {
    test::WindowFixture::UseSoftwareDisplay();
    PlayOptions chosen = options();
    chosen.screenSize = {320, 180};
    chosen.run.startScene = SceneNames::kKitMenu;
    chosen.screenshot = (dir.path() / "kit.png").string();
    chosen.screenshotAt = 0.5;
    ASSERT_EQ(PlayRun(chosen, out, err).Run(), 0) << err.str();
    EXPECT_NE(out.str().find("scene  KitMenu"), std::string::npos) << out.str();
    // Without a StartUp line, the kit menu was opened directly and not reached by way of the
    // start-up scene.
    EXPECT_EQ(out.str().find("scene  StartUp"), std::string::npos) << out.str();
}

using KitMenuWindow = test::WindowFixture;

// From the kit's menu its screens open by a click where their buttons are drawn.
TEST_F(KitMenuWindow, ItsButtonsOpenTheKitsScreensByAClick) {
    start(SceneNames::kKitMenu);
    session->RunFor(0.5);
    // Waits half a second after each click, so the next click or check meets the screen that the
    // last one opened.
    const auto clickAt = [this](const char* name) {
        clickOn(name);
        session->RunFor(0.5);
    };
    clickAt("GarageButton");
    EXPECT_TRUE(app::Shown("SelectVehiclePanel"));
    // Leaves the showroom first, so the next click lands on the menu again.
    clickAt("GarageBackButton");
    clickAt("PlayButton");
    EXPECT_TRUE(app::Shown("SelectLevelPanel"));
}

TEST_F(PlayRunTest, WithoutADisplayPlayFailsAtOnceWithAClearMessage) {
    const struct {
        const char* display; // null: unset
        const char* says;
    } kCases[] = {{nullptr, "(DISPLAY and WAYLAND_DISPLAY are unset)"},
                  {":4242", "(DISPLAY=:4242 gave none)"}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.says);
        const NoDisplay none;
        // Has to follow NoDisplay, whose constructor would otherwise take this value away.
        if (each.display != nullptr) {
            ::setenv("DISPLAY", each.display, 1);
        }
        std::ostringstream runOut;
        std::ostringstream runErr;
        EXPECT_EQ(PlayRun(options(), runOut, runErr).Run(), 2);
        EXPECT_NE(runErr.str().find(std::string("no display to open a window on ") + each.says),
                  std::string::npos)
            << runErr.str();
        EXPECT_EQ(runOut.str().find("scene"), std::string::npos) << "no frame may run: " << runOut.str();
        // Only with no display named at all must the output be empty. With one named, other lines
        // may be printed, but still no scene.
        if (each.display == nullptr) {
            EXPECT_EQ(runOut.str(), "") << "without any display nothing may start";
        }
        ::unsetenv("DISPLAY");
    }
}

TEST(PlayCommandTest, ScreenSizesAreWidthByHeight) {
    EXPECT_EQ(PlayCommand::ParseSize("1280x720"), glm::ivec2(1280, 720));
    EXPECT_EQ(PlayCommand::ParseSize("800x600"), glm::ivec2(800, 600));
    // Covers a missing side, a zero, a negative and trailing text. A parser that stopped at the
    // first odd character would take "12a0x720" as 12 wide and "1280x720x3" as a good size, so the
    // whole text has to match.
    for (const char* bad : {"", "1280", "x720", "1280x", "0x720", "1280x-5", "12a0x720", "1280x720x3"}) {
        EXPECT_FALSE(PlayCommand::ParseSize(bad)) << bad;
    }
}

} // namespace
} // namespace tv::app
