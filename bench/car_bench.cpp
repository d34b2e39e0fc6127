// The cost of one frame of the driving scene's physics-heavy part: flat ground, the player's car driven on
// its wheels in a wide circle, and the traffic on a grid of lanes around it (kinematic lane followers). The
// traffic cases print the frame without traffic beside their own, and the cost of each traffic car.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarPrefab.h"
#include "platform/packages/traffic/TrafficCarPrefab.h"
#include "platform/packages/traffic/TrafficSystem.h"
#include "platform/physics/BoxCollider.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

void DrivingFrame(benchmark::State& state) {
    core::Engine engine(1);
    BuildGround(engine);
    core::GameObject& player = engine.CreateObject("Player car");
    packages::CarController& car = packages::CarPrefab{}.Build(player);
    car.useFuel = false; // a full tank lasts minutes; the benchmark drives for longer
    car.externalInput = true;
    car.externalInputs.throttle = 0.6f;
    car.externalInputs.steer = 0.3f;
    const auto trafficCars = static_cast<int>(state.range(0));
    if (trafficCars > 0) {
        BuildTraffic(engine, player.transform(), trafficCars);
    }
    engine.RunFor(3.0, kFrame); // settle, get going, fill the traffic
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state) {
        engine.Step(kFrame);
    }
    const double frameUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    // The frame without traffic, run first, is the baseline the traffic cases are compared with.
    static double noTrafficUs = 0.0;
    if (trafficCars == 0) {
        noTrafficUs = frameUs;
    } else if (noTrafficUs > 0.0) {
        state.counters["no_traffic_frame_us"] = noTrafficUs;
        state.counters["us_per_traffic_car"] = (frameUs - noTrafficUs) / trafficCars;
        state.counters["over_no_traffic"] = frameUs / noTrafficUs;
    }
    state.counters["speed_kmh"] = car.speed;
}
BENCHMARK(DrivingFrame)->ArgName("traffic")->Arg(0)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

} // namespace
