// The cost of one frame of the driving scene while the player drives with the traffic running, physics
// included; and how fast the autoplay runs through its whole road.
#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "app/Pilot.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/packages/car/CarController.h"
#include "scenes/SceneTable.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace {

using namespace tv;

app::RunOptions Options(const std::string& name) {
    app::RunOptions options;
    const auto dir = std::filesystem::temp_directory_path() / ("tv-bench-" + name);
    std::filesystem::remove_all(dir);
    options.dataDir = dir.string();
    return options;
}

void GamePlayFrameWhileDriving(benchmark::State& state) {
    GameConstants::ResetForTests();
    std::ostringstream quiet;
    std::string error;
    auto session = app::GameSession::Open(Options("frame"), quiet, error);
    session->Start(*session->engine().scenes().buildIndexOf(SceneNames::kGamePlay));
    app::Pilot pilot(*session, 1e9);
    auto* gpm = core::FindObjectOfType<GamePlayManager>();
    // Stand beside the start car, get in through the button, then lap the ring road at speed as a player
    // would; the per-frame steering is part of the measured frame, a few hundred nanoseconds of it.
    gpm->human->transform().setPosition(gpm->lm->startCars.front()->transform().position() +
                                        glm::vec3(-2, 0, 0));
    pilot.Wait(0.2);
    pilot.Tap("GetInButton");
    // A benchmark runs for many simulated minutes: keep the tank from running dry and pausing the game.
    gpm->playerCar()->useFuel = false;
    float along = 0.0f;
    auto lap = [&] {
        const glm::vec3 at = gpm->player->transform().position();
        glm::vec3 target = scenes::GamePlayLayout::RingPoint(along);
        if (glm::length(glm::vec2(target.x - at.x, target.z - at.z)) < 15.0f) {
            along += 10.0f;
        }
        pilot.DriveTowards(scenes::GamePlayLayout::RingPoint(along), 70.0f);
        session->Step();
    };
    for (int frame = 0; frame < 300; ++frame) {
        lap();
    }
    for (auto _ : state) {
        lap();
    }
    state.counters["in_car"] = gpm->playerCar() ? 1 : 0;
    state.counters["speed_kmh"] = gpm->playerCar() ? gpm->playerCar()->speed : 0.0f;
}
// 6000 frames are 100 s of driving, the mission offers' slow motion included.
BENCHMARK(GamePlayFrameWhileDriving)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void AutoplayWholeRoad(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        GameConstants::ResetForTests();
        std::ostringstream timeline;
        std::ostringstream errors;
        // Each road starts from a fresh data directory, as the first run of the game does.
        app::RunOptions options = Options("autoplay");
        options.seconds = 900.0;
        app::AutoplayRun(options, timeline, errors).Run();
        const std::string text = timeline.str();
        const auto quit = text.rfind(" s  quit");
        simulated += std::stod(text.substr(text.rfind('\n', quit) + 1));
    }
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(AutoplayWholeRoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
