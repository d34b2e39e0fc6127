// The cost of one frame of the driving scene's physics-heavy part: flat ground, the player's car driven on
// its wheels in a wide circle, and the traffic on a grid of lanes around it (kinematic lane followers). Each
// case prints the plain frame without traffic, run by turns with its own, and the cost of each traffic car.
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarPrefab.h"
#include "platform/packages/traffic/TrafficCarPrefab.h"
#include "platform/packages/traffic/TrafficSystem.h"
#include "platform/physics/colliders/BoxCollider.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace tv;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTile = 400.0f;
constexpr int kTilesEachWay = 1;
// Streets every 120 m, laid out around the player's circle (about 60 m across, starting at the origin), so
// the traffic drives past the player's car rather than into it.
constexpr float kLaneSpacing = 120.0f;
constexpr float kStreetOffsetX = -30.0f;
constexpr float kStreetOffsetZ = -60.0f;
constexpr int kLanesEachWay = 3;

void BuildGround(core::Engine& engine) {
    for (int i = -kTilesEachWay; i <= kTilesEachWay; ++i) {
        for (int j = -kTilesEachWay; j <= kTilesEachWay; ++j) {
            core::GameObject& tile = engine.CreateObject("Ground");
            tile.AddComponent<physics::BoxCollider>().setSize({kTile, 1.0f, kTile});
            tile.transform().setPosition(
                {static_cast<float>(i) * kTile, -0.5f, static_cast<float>(j) * kTile});
        }
    }
}

// Two-way streets along x and along z.
void BuildTraffic(core::Engine& engine, core::Transform& around, int cars) {
    core::GameObject& holder = engine.CreateObject("TrafficHolder");
    auto& traffic = holder.AddComponent<packages::TrafficSystem>();
    const float reach = kLaneSpacing * static_cast<float>(kLanesEachWay);
    for (int k = -kLanesEachWay; k <= kLanesEachWay; ++k) {
        const float x = static_cast<float>(k) * kLaneSpacing + kStreetOffsetX;
        const float z = static_cast<float>(k) * kLaneSpacing + kStreetOffsetZ;
        traffic.lanes.push_back({{{x + 2, 0, -reach}, {x + 2, 0, reach}}, false, 50.0f});
        traffic.lanes.push_back({{{x - 2, 0, reach}, {x - 2, 0, -reach}}, false, 50.0f});
        traffic.lanes.push_back({{{-reach, 0, z - 2}, {reach, 0, z - 2}}, false, 50.0f});
        traffic.lanes.push_back({{{reach, 0, z + 2}, {-reach, 0, z + 2}}, false, 50.0f});
    }
    for (int i = 0; i < cars; ++i) {
        core::GameObject& car = engine.CreateObject("Traffic");
        car.transform().SetParent(&holder.transform(), false);
        packages::TrafficCarPrefab{{1.8f, 1.4f, 4.2f}, 0.2f, 11 + i % 10}.Build(car);
    }
    traffic.SetCamera(&around);
}

// The player's car circling on the ground, with `trafficCars` cars of traffic around it.
struct DrivingScene {
    core::Engine engine{1};
    packages::CarController* car = nullptr;

    explicit DrivingScene(int trafficCars) {
        BuildGround(engine);
        core::GameObject& player = engine.CreateObject("Player car");
        car = &packages::CarPrefab{}.Build(player);
        car->useFuel = false; // a full tank lasts minutes; the benchmark drives for longer
        car->externalInput = true;
        car->externalInputs.throttle = 0.6f;
        car->externalInputs.steer = 0.3f;
        if (trafficCars > 0) {
            BuildTraffic(engine, player.transform(), trafficCars);
        }
        engine.RunFor(3.0, kFrame); // settle, get going, fill the traffic
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The frame with traffic and the plain frame without, from two scenes stepped by turns in the same loop (the
// order turning every frame), so both see the same load and neither always runs on caches the other warmed;
// with no traffic the two are the same scene and the ratio shows what bias the pairing leaves.
void DrivingFrame(benchmark::State& state) {
    const auto trafficCars = static_cast<int>(state.range(0));
    DrivingScene busy(trafficCars);
    DrivingScene plain(0);
    using Clock = std::chrono::steady_clock;
    std::vector<double> busyUs;
    std::vector<double> plainUs;
    auto time = [](DrivingScene& scene, std::vector<double>& into) {
        const auto start = Clock::now();
        scene.engine.Step(kFrame);
        into.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    };
    for (auto _ : state) {
        if (busyUs.size() % 2 == 0) {
            time(busy, busyUs);
            time(plain, plainUs);
        } else {
            time(plain, plainUs);
            time(busy, busyUs);
        }
        state.SetIterationTime(busyUs.back() * 1e-6);
    }
    const double busyMedian = Median(busyUs);
    const double plainMedian = Median(plainUs);
    state.counters["p50_us"] = busyMedian;
    state.counters["plain_p50_us"] = plainMedian;
    state.counters["over_plain"] = busyMedian / plainMedian;
    if (trafficCars > 0) {
        state.counters["us_per_traffic_car"] = (busyMedian - plainMedian) / trafficCars;
    }
    state.counters["speed_kmh"] = busy.car->speed;
}
BENCHMARK(DrivingFrame)
    ->ArgName("traffic")
    ->Arg(0)
    ->Arg(12)
    ->Arg(24)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
