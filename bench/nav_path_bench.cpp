// The cost of one path query across a town of square blocks, as the path drawer makes when it redraws, timed
// beside a baseline in the same iterations: a bare breadth-first search over the same cells, from the same
// start cell until it reaches the end cell, with no heights, areas, costs or corners.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kRoad = 8;
constexpr int kBlock = 20;

// A square town of `size` metres in 1 m cells: 20 m blocks of buildings between 8 m roads.
void BuildTown(tv::nav::NavMeshSurface& ground, int size) {
    ground.Build({0.0f, 0.0f}, 1.0f, size, size);
    ground.AddWalkable({0.0f, 0.0f}, {static_cast<float>(size), static_cast<float>(size)}, 0.0f);
    for (int x = kRoad; x + kBlock <= size; x += kRoad + kBlock) {
        for (int z = kRoad; z + kBlock <= size; z += kRoad + kBlock) {
            ground.AddObstacle({static_cast<float>(x), static_cast<float>(z)},
                               {static_cast<float>(x + kBlock - 1), static_cast<float>(z + kBlock - 1)});
        }
    }
}

// The same town as open and blocked cells, for the baseline.
std::vector<char> TownCells(int size) {
    std::vector<char> open(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 1);
    for (int x = kRoad; x + kBlock <= size; x += kRoad + kBlock) {
        for (int z = kRoad; z + kBlock <= size; z += kRoad + kBlock) {
            for (int i = x; i < x + kBlock; ++i) {
                for (int j = z; j < z + kBlock; ++j) {
                    open[static_cast<std::size_t>(j * size + i)] = 0;
                }
            }
        }
    }
    return open;
}

// Cells visited by a breadth-first search from `from` until it takes `to` off its queue.
int BreadthFirst(const std::vector<char>& open, int size, int from, int to, std::vector<int>& queue,
                 std::vector<char>& seen) {
    std::fill(seen.begin(), seen.end(), 0);
    queue.clear();
    queue.push_back(from);
    seen[static_cast<std::size_t>(from)] = 1;
    const std::array<int, 4> steps{1, -1, size, -size};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        if (cell == to) {
            return static_cast<int>(next + 1);
        }
        for (const int step : steps) {
            const int neighbour = cell + step;
            const bool sideways = step == 1 || step == -1;
            if (neighbour < 0 || neighbour >= size * size || (sideways && neighbour / size != cell / size)) {
                continue;
            }
            const auto at = static_cast<std::size_t>(neighbour);
            if (open[at] != 0 && seen[at] == 0) {
                seen[at] = 1;
                queue.push_back(neighbour);
            }
        }
    }
    return static_cast<int>(queue.size());
}

void PathAcrossTown(benchmark::State& state) {
    tv::core::Engine engine(1);
    const auto size = static_cast<int>(state.range(0));
    BuildTown(engine.CreateObject("ground").AddComponent<tv::nav::NavMeshSurface>(), size);
    tv::nav::NavMeshPath path;
    const float far = static_cast<float>(size) - 3.5f;
    const std::vector<char> open = TownCells(size);
    std::vector<int> queue;
    std::vector<char> seen(open.size());
    const int from = 3 * size + 3;
    const int to = static_cast<int>(far - 40.0f) * size + static_cast<int>(far);
    using Clock = std::chrono::steady_clock;
    double pathSeconds = 0.0;
    double baselineSeconds = 0.0;
    int visited = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        tv::nav::NavMesh::CalculatePath({3.5f, 0.0f, 3.5f}, {far, 0.0f, far - 40.0f},
                                        tv::nav::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
        const auto middle = Clock::now();
        visited = BreadthFirst(open, size, from, to, queue, seen);
        benchmark::DoNotOptimize(visited);
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(middle - start).count();
        state.SetIterationTime(seconds);
        pathSeconds += seconds;
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["corners"] = static_cast<double>(path.corners().size());
    state.counters["path_us"] = pathSeconds * 1e6 / runs;
    state.counters["bfs_baseline_us"] = baselineSeconds * 1e6 / runs;
    state.counters["bfs_cells_visited"] = visited;
    state.counters["path_over_bfs"] = baselineSeconds > 0.0 ? pathSeconds / baselineSeconds : 0.0;
}
BENCHMARK(PathAcrossTown)->Arg(128)->Arg(512)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
