// The cost of one frame of the driving scene while the player drives with the traffic running, physics
// included, with its p50 and p99, beside its floor: the physics steps inside those same frames, timed in the
// one engine as it runs the scene; and how fast the autoplay runs through its whole road.
#include "PhysicsStopwatch.h"
#include "app/pilot/Pilot.h"
#include "app/roads/AutoplayRun.h"
#include "app/run/GameSession.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/traffic/TrafficCar.h"
#include "platform/packages/traffic/TrafficCarPrefab.h"
#include "platform/packages/traffic/TrafficSystem.h"
#include "scenes/SceneTable.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tv;

app::RunOptions Options(const std::string& name) {
    app::RunOptions options;
    const auto dir = std::filesystem::temp_directory_path() / ("tv-bench-" + name);
    std::filesystem::remove_all(dir);
    options.dataDir = dir.string();
    return options;
}

// Tops the scene's traffic up to `total` cars, on the scene's own lanes, and keeps them all on the road: the
// scene keeps its few cars within 150 m of the player, where 100 would not fit.
void AddTraffic(int total) {
    core::GameObject* holder = core::GameObject::Find("TrafficHolder");
    auto* traffic = holder ? holder->GetComponent<packages::TrafficSystem>() : nullptr;
    if (traffic == nullptr) {
        return;
    }
    traffic->radius = 600.0f;
    for (int number = static_cast<int>(traffic->cars().size()); number < total; ++number) {
        core::GameObject& car = core::GameObject::Create("ExtraTrafficCar" + std::to_string(number));
        car.transform().SetParent(&holder->transform(), false);
        packages::TrafficCarPrefab prefab;
        prefab.carNumber = scenes::GamePlayLayout::kFirstTrafficCarNumber + number;
        traffic->Register(prefab.Build(car));
    }
}

int TrafficOnTheRoad() {
    int placed = 0;
    for (packages::TrafficSystem* traffic : core::FindObjectsOfType<packages::TrafficSystem>()) {
        for (const auto& car : traffic->cars()) {
            placed += car && car->placed() && car->gameObject().activeInHierarchy() ? 1 : 0;
        }
    }
    return placed;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// Frames of the driving scene while the player laps the ring road through the drive buttons, with the
// scene's own traffic or with it topped up to 100 cars. Beside the mean: p50 and p99 of the frame times, the
// mean speed and the distance driven, so a faster frame that drives less shows.
void GamePlayFrameWhileDriving(benchmark::State& state) {
    GameConstants::ResetForTests();
    std::ostringstream quiet;
    std::string error;
    auto session = app::GameSession::Open(Options("frame"), quiet, error);
    bench::PhysicsStopwatch physics(session->engine());
    session->Start(*session->engine().scenes().buildIndexOf(SceneNames::kGamePlay));
    app::Pilot pilot(*session, 1e9);
    auto* gpm = core::FindObjectOfType<GamePlayManager>();
    if (state.range(0) > 0) {
        AddTraffic(static_cast<int>(state.range(0)));
    }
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
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    double speedSum = 0.0;
    double distance = 0.0;
    glm::vec3 last = gpm->player->transform().position();
    physics.reset();
    for (auto _ : state) {
        const auto start = Clock::now();
        lap();
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        state.SetIterationTime(frames.back() * 1e-6);
        const packages::CarController* car = gpm->playerCar();
        speedSum += car ? static_cast<double>(car->speed) : 0.0;
        const glm::vec3 at = gpm->player->transform().position();
        distance += static_cast<double>(glm::length(at - last));
        last = at;
    }
    double total = 0.0;
    for (const double frame : frames) {
        total += frame;
    }
    state.counters["physics_us"] =
        frames.empty() ? 0.0 : physics.micros() / static_cast<double>(frames.size());
    state.counters["vs_physics"] = physics.micros() > 0.0 ? total / physics.micros() : 0.0;
    state.counters["p50_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["mean_speed_kmh"] = frames.empty() ? 0.0 : speedSum / static_cast<double>(frames.size());
    state.counters["distance_m"] = distance;
    state.counters["in_car"] = gpm->playerCar() ? 1 : 0;
    state.counters["traffic_on_road"] = TrafficOnTheRoad();
}
// 6000 frames are 100 s of driving, the mission offers' slow motion included.
BENCHMARK(GamePlayFrameWhileDriving)
    ->ArgName("traffic")
    ->Arg(0)
    ->Arg(100)
    ->Iterations(6000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
