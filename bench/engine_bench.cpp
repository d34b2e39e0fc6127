// The cost of one engine frame per active behaviour with an Update.
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : tv::core::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};

void FramePerUpdatingComponent(benchmark::State& state) {
    tv::core::Engine engine(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("spinner").AddComponent<Spinner>();
    }
    engine.Step(0.0f); // runs every Start
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FramePerUpdatingComponent)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
