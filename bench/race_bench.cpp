// The racing kit's cost: one frame of a race (the player's car, three path-following rivals, the race
// display, cameras and minimap, physics included) beside its floor, the physics steps inside those same
// frames (the same cars' bodies, colliders and wheel rays, timed in the one engine as it runs the race); the
// race autoplay's simulated seconds per wall second beside those of the same scene with only its physics
// running; and from the race frame, the cost of one car for one simulated second.
#include "PhysicsStopwatch.h"
#include "app/roads/RaceAutoplayRun.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFloorFrames = 600;
// Enough to keep the floor's cars rolling on, little enough that they stay on the ground for its whole run.
constexpr float kFloorTorque = 60.0f;

void LoadRace(core::Engine& engine) {
    GameConstants::ResetForTests();
    scenes::SceneTable::RegisterAll(engine.scenes());
    core::SceneManager::LoadScene(SceneNames::kKitRace1);
    engine.Step(kFrame);
}

// Everything but the physics is switched off, and the wheels are held at a steady torque: the cars roll on
// along the same ground, the world stepping the same bodies and colliders and casting the same wheels' rays,
// with none of the kit's own work on top. The colliders stay on: without them the cars would fall through
// the ground and the rays would find nothing, a far cheaper world than the race's.
void PhysicsOnly(core::Engine& engine) {
    for (physics::WheelCollider* wheel : core::FindObjectsOfType<physics::WheelCollider>()) {
        wheel->motorTorque = kFloorTorque;
        wheel->brakeTorque = 0.0f;
    }
    for (const auto& object : engine.objects()) {
        for (const auto& component : object->components()) {
            auto* behaviour = dynamic_cast<core::Behaviour*>(component.get());
            if (behaviour && !dynamic_cast<physics::Rigidbody*>(behaviour) &&
                !dynamic_cast<physics::WheelCollider*>(behaviour) &&
                !dynamic_cast<physics::Collider*>(behaviour)) {
                behaviour->setEnabled(false);
            }
        }
    }
}

// The share of wheels on the ground: 1 when the floor casts the same rays onto the same ground as the race.
double GroundedShare() {
    const std::vector<physics::WheelCollider*> wheels = core::FindObjectsOfType<physics::WheelCollider>();
    const auto grounded = std::count_if(wheels.begin(), wheels.end(),
                                        [](const physics::WheelCollider* w) { return w->isGrounded(); });
    return wheels.empty() ? 0.0 : static_cast<double>(grounded) / static_cast<double>(wheels.size());
}

double MicrosPerFrame(core::Engine& engine, int frames) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        engine.Step(kFrame);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

struct Floor {
    double micros = 0.0;   // per frame
    double grounded = 0.0; // share of wheels on the ground at its end
};

// The floor's cost of one frame, in its own engine.
Floor MeasureFloor() {
    core::Engine engine(1);
    LoadRace(engine);
    engine.RunFor(6.0, kFrame);
    PhysicsOnly(engine);
    engine.RunFor(1.0, kFrame);
    Floor floor;
    floor.micros = MicrosPerFrame(engine, kFloorFrames);
    floor.grounded = GroundedShare();
    return floor;
}

void RaceFrame(benchmark::State& state) {
    core::Engine engine(1);
    bench::PhysicsStopwatch physics(engine);
    LoadRace(engine);
    engine.RunFor(6.0, kFrame); // the countdown and the first seconds of the race
    const auto cars = static_cast<double>(core::FindObjectsOfType<VehicleControl>().size());
    physics.reset();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine.Step(kFrame);
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    double total = 0.0;
    for (const double f : frames) {
        total += f;
    }
    const double mean = total / static_cast<double>(frames.size());
    const double physicsMean = physics.micros() / static_cast<double>(frames.size());
    state.counters["physics_us"] = physicsMean;
    state.counters["vs_physics"] = mean / physicsMean;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["cars"] = cars;
    // One simulated second is 60 frames; shared out over the cars on track.
    state.counters["car_ms_per_sim_s"] = mean * 60.0 / cars / 1000.0;
}
BENCHMARK(RaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The simulated time of the autoplay's run, read from its timeline's last line.
double LastTime(const std::string& timeline) {
    const std::size_t end = timeline.find_last_not_of('\n');
    const std::size_t line = timeline.rfind('\n', end);
    return std::stod(timeline.substr(line == std::string::npos ? 0 : line + 1));
}

void RaceAutoplay(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("tv-race-bench-" + std::to_string(::getpid()));
    double simulated = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        app::RunOptions options;
        options.dataDir = dir.string();
        options.seconds = 600.0;
        std::ostringstream out;
        std::ostringstream err;
        const auto start = Clock::now();
        const int status = app::RaceAutoplayRun(options, out, err).Run();
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        if (status != 0) {
            state.SkipWithError("the race autoplay did not finish");
            break;
        }
        simulated += LastTime(out.str());
    }
    std::filesystem::remove_all(dir);
    const double rate = wall > 0.0 ? simulated / wall : 0.0;
    // The floor's pace: the same race scene with only its physics running, frame for frame.
    const Floor floor = MeasureFloor();
    const double floorRate = 1e6 / (floor.micros * 60.0);
    state.counters["floor_grounded"] = floor.grounded;
    state.counters["sim_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["sim_s_per_wall_s"] = rate;
    state.counters["floor_sim_s_per_wall_s"] = floorRate;
    state.counters["vs_floor"] = floorRate / rate;
}
BENCHMARK(RaceAutoplay)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
