/*
 * Declares the sub-commands run, autoplay, kit and play with CLI11, parses the arguments once and
 * hands over to the matching runner. Each sub-command has its own options object, which the parser
 * fills by reference, so defaults are set first and the objects live in Main until the runner
 * returns. The Add functions share the option declarations, and the validators refuse bad values
 * before a runner starts. The runner's result becomes the exit status, while a mistake in the
 * arguments ends with kUsageError.
 */
#include "app/command/CommandLine.h"

#include "app/command/PlayCommand.h"
#include "app/command/RunOptions.h"
#include "app/command/SimulatedSeconds.h"
#include "app/roads/AutoplayRoads.h"
#include "app/roads/AutoplayRun.h"
#include "app/roads/RaceAutoplayRun.h"
#include "app/run/HeadlessRun.h"
#include "platform/services/sdk/AdInventory.h"
#include "scenes/startup/StartUp.h"
#include "state/SceneNames.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace tv::app {
namespace {

// Every mistake in the command line exits with this status, whatever the parser's own numbering.
constexpr int kUsageError = 2;

// The seed as written: decimal digits only, so a sign or a value past 64 bits is refused instead of wrapping.
CLI::Validator SeedInRange() {
    // An empty string tells CLI11 that the value is accepted; other text is the error shown.
    return CLI::Validator(
        [](const std::string& text) {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [last, failure] = std::from_chars(text.data(), end, value);
            // from_chars alone would stop at the first character that is no digit, so "12a" is
            // caught by comparing last with end. 18446744073709551616 has only digits but is one
            // too large, which failure reports.
            const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(),
                                                                 [](char c) { return c >= '0' && c <= '9'; });
            return digitsOnly && failure == std::errc() && last == end
                       ? std::string()
                       : "must be a whole number from 0 to 18446744073709551615, got " + text;
        },
        "SEED");
}

// The options common to all four sub-commands. It declares no --seconds, so play, which calls it
// directly, doesn't offer one.
void AddSessionOptions(CLI::App& command, RunOptions& options) {
    // capture_default_str copies the present value into the help text, so a default changed after
    // this call would not show there.
    command.add_option("--seed", options.seed, "Seed of the game's random source (0 to 2^64 - 1)")
        ->check(SeedInRange())
        ->capture_default_str();
    command.add_option("--data-dir", options.dataDir,
                       "Directory of the preference store (prefs.sqlite3); default $TARMACVANE_DATA_DIR, "
                       "else $XDG_DATA_HOME/tarmacvane");
    command.add_option("--analytics", options.analytics,
                       "Write analytics events to FILE, one JSON object a line");
    command
        .add_option(
            "--ads", options.ads,
            "How the simulated ad networks answer: fill, nofill, noshow, skip or unknown, with an "
            "optional @SECONDS of latency, for every ad unit or as UNIT=POLICY for one, comma-separated "
            "(default fill@0.5)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Check answers with a bool and puts its reason in error; this turns the pair into
                // the validator's convention of an empty string for success.
                std::string error;
                return services::AdInventory::Check(text, scenes::AdvertUnits(), error) ? std::string()
                                                                                        : error;
            },
            "POLICY"));
    command.add_flag("--offline", options.offline, "Start the device without a network connection");
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
    // InRange(false) refuses 0.
    command.add_option("--seconds", options.seconds, "Simulated seconds to run")
        ->check(SimulatedSeconds::InRange(false))
        ->capture_default_str();
    AddSessionOptions(command, options);
}

// The autoplay's roads, each named in the help with what it visits.
void AddRoadOption(CLI::App& command, RunOptions& options) {
    // The default named here is the first road, the same one RoadOf falls back to; the two must
    // stay in step.
    std::string help =
        "The road the autoplay takes (default " + std::string(kAutoplayRoads.front().name) + "):";
    std::vector<std::string> names;
    for (const AutoplayRoad& road : kAutoplayRoads) {
        help += fmt::format("\n  {}: {}", road.name, road.visits);
        names.emplace_back(road.name);
    }
    // IsMember keeps its own copy of names, so the local vector may go when this function returns.
    command.add_option("--road", options.road, help)->check(CLI::IsMember(names));
}

// An empty road, meaning no --road was given, matches no name and gets the first one. A name from
// the command line has already passed IsMember.
const AutoplayRoad& RoadOf(const RunOptions& options) {
    for (const AutoplayRoad& road : kAutoplayRoads) {
        if (road.name == options.road) {
            return road;
        }
    }
    return kAutoplayRoads.front();
}

} // namespace

int CommandLine::Main(int argc, char** argv, PlayStarter startPlay) {
    CLI::App cli{"Tarmac Vane: the driving and drifting game"};
    // Exactly one sub-command must be given; none at all is a parse error.
    cli.require_subcommand(1);
    cli.set_version_flag("--version", std::string("tarmacvane ") + TV_VERSION);

    // Kept apart from the other options because the defaults differ: 10 s here, 2400 s for
    // autoplay, another first scene for kit.
    RunOptions runOptions;
    CLI::App* run = cli.add_subcommand("run", "Start the game and run it for a number of simulated seconds");
    AddRunOptions(*run, runOptions);

    RunOptions autoplayOptions;
    // A cap: the road takes about nine simulated minutes, longer when the offers are slow to bring the kind
    // of mission still needed.
    autoplayOptions.seconds = 2400.0;
    CLI::App* autoplay = cli.add_subcommand(
        "autoplay",
        "Play the game through the player's controls: the menus into the driving scene, get in, drift, "
        "missions, a failure, back to the menu; with --race, a race of the racing kit");
    AddRunOptions(*autoplay, autoplayOptions);
    bool race = false;
    autoplay->add_flag(
        "--race", race,
        "Play a race of the racing kit instead: the countdown, the laps with their times, each "
        "car's place at the finish and how often each car was put back on the track");
    AddRoadOption(*autoplay, autoplayOptions);

    RunOptions kitOptions;
    kitOptions.startScene = SceneNames::kKitMenu; // no screen of the game opens the kit's menu
    CLI::App* kit = cli.add_subcommand("kit", "Start at the racing kit's menu and run it like run");
    AddRunOptions(*kit, kitOptions);

    PlayOptions playOptions;
    // Add also sets the run time for play, so the options must not be reset after it.
    CLI::App* play = PlayCommand::Add(cli, playOptions);
    AddSessionOptions(*play, playOptions.run);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version print and succeed; every other parse error prints its message and is a usage
        // error.
        const int status = cli.exit(error);
        // CLI11 has a number for each kind of error, 105 for a failed check for instance; here
        // they all become 2.
        return status == 0 ? 0 : kUsageError;
    }
    if (run->parsed()) {
        return HeadlessRun(runOptions, std::cout, std::cerr).Run();
    }
    if (kit->parsed()) {
        return HeadlessRun(kitOptions, std::cout, std::cerr).Run();
    }
    // The race is chosen by --race or by a road marked as the kit's. With --race the road given
    // doesn't matter.
    if (autoplay->parsed() && (race || RoadOf(autoplayOptions).kit)) {
        return RaceAutoplayRun(autoplayOptions, std::cout, std::cerr).Run();
    }
    if (autoplay->parsed()) {
        return AutoplayRun(autoplayOptions, std::cout, std::cerr).Run();
    }
    if (play->parsed()) {
        // argc and argv go along unchanged because the starter may pass them to another program,
        // which reads them afresh.
        return startPlay(playOptions, argc, argv);
    }
    // Not reached after a successful parse, which guarantees one of the four sub-commands tested
    // above.
    return 0;
}

} // namespace tv::app
