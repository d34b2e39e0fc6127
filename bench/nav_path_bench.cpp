// The cost of one path query across a town of square blocks, as the path drawer makes when it redraws.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"

#include <benchmark/benchmark.h>

namespace {

// A square town of `size` metres in 1 m cells: 20 m blocks of buildings between 8 m roads.
void BuildTown(tv::nav::NavMeshSurface& ground, int size) {
    ground.Build({0.0f, 0.0f}, 1.0f, size, size);
    ground.AddWalkable({0.0f, 0.0f}, {static_cast<float>(size), static_cast<float>(size)}, 0.0f);
    for (int x = 8; x + 20 <= size; x += 28) {
        for (int z = 8; z + 20 <= size; z += 28) {
            ground.AddObstacle({static_cast<float>(x), static_cast<float>(z)},
                               {static_cast<float>(x + 19), static_cast<float>(z + 19)});
        }
    }
}

void PathAcrossTown(benchmark::State& state) {
    tv::core::Engine engine(1);
    const auto size = static_cast<int>(state.range(0));
    BuildTown(engine.CreateObject("ground").AddComponent<tv::nav::NavMeshSurface>(), size);
    tv::nav::NavMeshPath path;
    const float far = static_cast<float>(size) - 3.5f;
    for (auto _ : state) {
        tv::nav::NavMesh::CalculatePath({3.5f, 0.0f, 3.5f}, {far, 0.0f, far - 40.0f},
                                        tv::nav::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    state.counters["corners"] = static_cast<double>(path.corners().size());
}
BENCHMARK(PathAcrossTown)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

} // namespace
