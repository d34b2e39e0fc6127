/*
 * Declares the play sub-command and ties its options to the caller's PlayOptions, which must
 * outlive the parse because the callbacks write to it by reference. Combinations that contradict
 * each other are refused by the parser through excludes and needs, so the code that reads the
 * options need not sort them out. ParseSize serves twice for the window size, first as the check
 * and then to store the value.
 */
#include "app/command/PlayCommand.h"

#include "app/command/SimulatedSeconds.h"
#include "state/SceneNames.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace tv::app {
namespace {

// The cap on the autoplay road when it is watched; the road takes about five simulated minutes.
constexpr double kWatchedAutoplaySeconds = 900.0;

} // namespace

// For "1280x720" the cross is at 4, so the width is read from the first four characters and the
// height from the rest. "1280x" fails on an empty height and "1280x720x2" because the height stops
// before the end. A minus sign does parse, so the test for at least 1 is what refuses "-5x3".
std::optional<glm::ivec2> PlayCommand::ParseSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    glm::ivec2 size{0, 0};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto width = std::from_chars(begin, begin + cross, size.x);
    const auto height = std::from_chars(begin + cross + 1, end, size.y);
    if (width.ec != std::errc() || width.ptr != begin + cross || height.ec != std::errc() ||
        height.ptr != end || size.x < 1 || size.y < 1) {
        return std::nullopt;
    }
    return size;
}

CLI::App* PlayCommand::Add(CLI::App& cli, PlayOptions& options) {
    // Replaces the 10 s default of RunOptions; play has no --seconds to change it.
    options.run.seconds = kWatchedAutoplaySeconds;
    CLI::App* play =
        cli.add_subcommand("play", "Open the game in a window and play it with the mouse, touch and keys");
    // Stores nothing: it spells out the default and conflicts with --fullscreen.
    auto* windowed = play->add_flag("--windowed")->description("In a window (the default)");
    play->add_flag("--fullscreen", options.fullscreen, "Full screen")->excludes(windowed);
    // CLI11 runs the check before this function, so the dereference always finds a size.
    play->add_option_function<std::string>(
            "--screensize", [&options](const std::string& text) { options.screenSize = *ParseSize(text); },
            "Window size in pixels, WxH (default 1280x720)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseSize(text) ? std::string() : "must be WIDTHxHEIGHT, got " + text;
            },
            "WxH"));
    auto* autoplay = play->add_flag("--autoplay", options.autoplay,
                                    "Watch the driving scene's autoplay road instead of playing");
    auto* race = play->add_flag("--race", options.race, "Race the racing kit's bots on its first level")
                     ->excludes(autoplay);
    play->add_flag_callback(
            "--kit", [&options] { options.run.startScene = SceneNames::kKitMenu; },
            "Start at the racing kit's menu, as kit does headless")
        ->excludes(autoplay)
        ->excludes(race);
    auto* screenshot = play->add_option("--screenshot", options.screenshot,
                                        "Write the frame at --screenshot-at as a PNG and quit");
    // Refused without --screenshot; 0 is allowed.
    play->add_option("--screenshot-at", options.screenshotAt,
                     "Simulated seconds of the screenshot (default 3)")
        ->check(SimulatedSeconds::InRange(true))
        ->needs(screenshot);
    return play;
}

} // namespace tv::app
