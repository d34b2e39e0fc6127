#include "app/CommandLine.h"

#include "app/AutoplayRun.h"
#include "app/HeadlessRun.h"
#include "app/PlayCommand.h"
#include "app/PlayRun.h"
#include "app/RunOptions.h"
#include "state/SceneNames.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tv::app {
namespace {

void AddSessionOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--seed", options.seed, "Seed of the game's random source")->capture_default_str();
    command.add_option("--data-dir", options.dataDir,
                       "Directory of the preference store (prefs.sqlite3); default $TARMACVANE_DATA_DIR, "
                       "else $XDG_DATA_HOME/tarmacvane");
    command.add_option("--analytics", options.analytics,
                       "Write analytics events to FILE, one JSON object a line");
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--seconds", options.seconds, "Simulated seconds to run")
        ->check(CLI::Validator(
            [](const std::string& text) {
                double value = 0;
                return CLI::detail::lexical_cast(text, value) && value > 0
                           ? std::string()
                           : "must be a positive number of seconds, got " + text;
            },
            "POSITIVE"))
        ->capture_default_str();
    AddSessionOptions(command, options);
}

} // namespace

int CommandLine::Main(int argc, char** argv) {
    CLI::App cli{"Tarmac Vane: the driving and drifting game"};
    cli.require_subcommand(1);
    cli.set_version_flag("--version", std::string("tarmacvane ") + TV_VERSION);

    RunOptions runOptions;
    CLI::App* run = cli.add_subcommand("run", "Start the game and run it for a number of simulated seconds");
    AddRunOptions(*run, runOptions);

    RunOptions autoplayOptions;
    autoplayOptions.seconds = 900.0; // a cap: the road takes about five simulated minutes
    CLI::App* autoplay = cli.add_subcommand(
        "autoplay",
        "Play the driving scene through the player's controls: get in, drift, missions, a failure");
    AddRunOptions(*autoplay, autoplayOptions);

    RunOptions kitOptions;
    kitOptions.startScene = SceneNames::kKitMenu; // no screen of the game opens the kit's menu
    CLI::App* kit = cli.add_subcommand("kit", "Start at the racing kit's menu and run it like run");
    AddRunOptions(*kit, kitOptions);

    PlayOptions playOptions;
    CLI::App* play = PlayCommand::Add(cli, playOptions);
    AddSessionOptions(*play, playOptions.run);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (run->parsed()) {
        return HeadlessRun(runOptions, std::cout, std::cerr).Run();
    }
    if (kit->parsed()) {
        return HeadlessRun(kitOptions, std::cout, std::cerr).Run();
    }
    if (autoplay->parsed()) {
        return AutoplayRun(autoplayOptions, std::cout, std::cerr).Run();
    }
    if (play->parsed()) {
        return PlayRun(playOptions, std::cout, std::cerr).Run();
    }
    return 0;
}

} // namespace tv::app
