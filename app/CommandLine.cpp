/*
 * Turns the program's arguments into one of two runs and hands back that run's exit status. Both
 * sub-commands take the same set of options, each bound to an options object of its own, which the
 * parser fills in before the chosen run gets its copy. Bad arguments end in the parser's own
 * message and status, and no run is started.
 */
#include "app/CommandLine.h"

#include "app/AutoplayRun.h"
#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "platform/services/AdInventory.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tv::app {
namespace {

// The options are bound by reference, so `options` must outlive the parse. The seconds and seed it
// holds on entry are what the help shows as defaults.
void AddRunOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--seconds", options.seconds, "Simulated seconds to run")
        ->check(CLI::Validator(
            [](const std::string& text) {
                double value = 0;
                // An empty result accepts the value; other text rejects it and becomes the
                // message. So 0, -5 and "abc" are all turned down.
                return CLI::detail::lexical_cast(text, value) && value > 0
                           ? std::string()
                           : "must be a positive number of seconds, got " + text;
            },
            "POSITIVE"))
        ->capture_default_str();
    command.add_option("--seed", options.seed, "Seed of the game's random source")->capture_default_str();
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
                std::string error;
                return services::AdInventory::Check(text, error) ? std::string() : error;
            },
            "POLICY"));
    command.add_flag("--offline", options.offline, "Start the device without a network connection");
}

} // namespace

int CommandLine::Main(int argc, char** argv) {
    CLI::App cli{"Tarmac Vane: the driving and drifting game, headless"};
    cli.require_subcommand(1);

    RunOptions runOptions;
    CLI::App* run = cli.add_subcommand("run", "Start the game and run it for a number of simulated seconds");
    AddRunOptions(*run, runOptions);

    // A separate object lets this sub-command have its own default length, which must be set
    // before AddRunOptions captures it for the help.
    RunOptions autoplayOptions;
    autoplayOptions.seconds = 900.0; // a cap: the road takes about nine simulated minutes
    CLI::App* autoplay = cli.add_subcommand(
        "autoplay",
        "Play the game through the player's controls: the menus into the driving scene, get in, drift, "
        "missions, a failure, back to the menu");
    AddRunOptions(*autoplay, autoplayOptions);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for a help request as well as for an error; exit prints the fitting text
        // and gives 0 for help.
        return cli.exit(error);
    }
    if (run->parsed()) {
        return HeadlessRun(runOptions, std::cout, std::cerr).Run();
    }
    if (autoplay->parsed()) {
        return AutoplayRun(autoplayOptions, std::cout, std::cerr).Run();
    }
    return 0;
}

} // namespace tv::app
