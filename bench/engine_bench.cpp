// The cost of one engine frame per active behaviour with an Update, at 1,000, 10,000 and 100,000 behaviours,
// against its floor: a bare loop of virtual Update calls over the same objects in the same order, timed in
// the same iterations. At 100,000 the objects no longer fit in the caches, so the figure also shows what the
// frame loop itself touches on the way to each call.
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Behaviour.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

struct Spinner : tv::core::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};

// Out of line and through the base class, so the floor is a real virtual call as the engine's is.
__attribute__((noinline)) void CallEach(const std::vector<tv::core::Behaviour*>& behaviours) {
    for (tv::core::Behaviour* behaviour : behaviours) {
        behaviour->Update();
    }
}

void EngineFrameOverVirtualCallFloor(benchmark::State& state) {
    tv::core::Engine engine(1);
    const auto count = static_cast<int>(state.range(0));
    std::vector<tv::core::Behaviour*> same;
    same.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        same.push_back(&engine.CreateObject("spinner").AddComponent<Spinner>());
    }
    engine.Step(0.0f); // runs every Start
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0.0;
    double floorSeconds = 0.0;
    bool engineFirst = true;
    for (auto _ : state) {
        // Alternating which goes first, so neither always finds the caches warmed by the other.
        const auto start = Clock::now();
        if (engineFirst) {
            engine.Step(1.0f / 60.0f);
        } else {
            CallEach(same);
        }
        const auto middle = Clock::now();
        if (engineFirst) {
            CallEach(same);
        } else {
            engine.Step(1.0f / 60.0f);
        }
        const auto end = Clock::now();
        const double first = std::chrono::duration<double>(middle - start).count();
        const double second = std::chrono::duration<double>(end - middle).count();
        engineSeconds += engineFirst ? first : second;
        floorSeconds += engineFirst ? second : first;
        engineFirst = !engineFirst;
        state.SetIterationTime(first + second);
    }
    const double calls = static_cast<double>(state.iterations()) * count;
    state.counters["engine_ns_per_component"] = engineSeconds * 1e9 / calls;
    state.counters["floor_ns_per_component"] = floorSeconds * 1e9 / calls;
    state.counters["engine_over_floor"] = floorSeconds > 0.0 ? engineSeconds / floorSeconds : 0.0;
}
BENCHMARK(EngineFrameOverVirtualCallFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
