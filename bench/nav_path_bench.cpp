// The cost of one path query across a town of square blocks, as the path drawer makes when it redraws, timed
// beside its floor in the same iterations: a bare A* over the same cells from the same start cell to the same
// end cell, with the same moves (eight ways, no cutting past a blocked corner), the same step costs and the
// same leaning estimate, but no heights, areas, snapping or pulling straight.
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>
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

constexpr float kSqrt2 = 1.41421356f;

// The cheapest eight-way walk between two cells with nothing in the way.
float Octile(int dx, int dz) {
    const int ax = std::abs(dx);
    const int az = std::abs(dz);
    return static_cast<float>(ax + az) + (kSqrt2 - 2.0f) * static_cast<float>(std::min(ax, az));
}

// Scratch for the bare search, kept between queries and stamped rather than cleared, as the path finder's.
struct Search {
    std::vector<float> cost;
    std::vector<int> parent;
    std::vector<std::uint32_t> seen;
    std::vector<std::uint32_t> closed;
    std::uint32_t stamp = 0;
    std::vector<int> cells;
};

// Cells closed by a bare A* from `from` until it closes `to`; the path's cells are left in `search.cells`.
int BareAStar(const std::vector<char>& open, int size, int from, int to, Search& search) {
    if (search.cost.size() != open.size()) {
        search.cost.assign(open.size(), 0.0f);
        search.parent.assign(open.size(), -1);
        search.seen.assign(open.size(), 0);
        search.closed.assign(open.size(), 0);
    }
    const std::uint32_t stamp = ++search.stamp;
    auto walkable = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < size && row < size &&
               open[static_cast<std::size_t>(row * size + column)] != 0;
    };
    // The path finder's estimate, leaning towards the goal by half again.
    auto priority = [&](float cost, int cell) {
        return cost + 1.5f * Octile(cell % size - to % size, cell / size - to / size);
    };
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    search.cost[static_cast<std::size_t>(from)] = 0.0f;
    search.parent[static_cast<std::size_t>(from)] = -1;
    search.seen[static_cast<std::size_t>(from)] = stamp;
    queue.emplace(priority(0.0f, from), from);
    int closed = 0;
    while (!queue.empty()) {
        const int current = queue.top().second;
        queue.pop();
        const auto at = static_cast<std::size_t>(current);
        if (search.closed[at] == stamp) {
            continue;
        }
        search.closed[at] = stamp;
        ++closed;
        if (current == to) {
            break;
        }
        const int column = current % size;
        const int row = current / size;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool diagonal = dx != 0 && dz != 0;
                if ((dx == 0 && dz == 0) || !walkable(column + dx, row + dz) ||
                    (diagonal && (!walkable(column + dx, row) || !walkable(column, row + dz)))) {
                    continue;
                }
                const int next = (row + dz) * size + column + dx;
                const auto there = static_cast<std::size_t>(next);
                const float cost = search.cost[at] + (diagonal ? kSqrt2 : 1.0f);
                if (search.closed[there] != stamp &&
                    (search.seen[there] != stamp || cost < search.cost[there])) {
                    search.seen[there] = stamp;
                    search.cost[there] = cost;
                    search.parent[there] = current;
                    queue.emplace(priority(cost, next), next);
                }
            }
        }
    }
    search.cells.clear();
    for (int cell = to; cell != -1; cell = search.parent[static_cast<std::size_t>(cell)]) {
        search.cells.push_back(cell);
    }
    return closed;
}

void PathAcrossTown(benchmark::State& state) {
    tv::core::Engine engine(1);
    const auto size = static_cast<int>(state.range(0));
    BuildTown(engine.CreateObject("ground").AddComponent<tv::nav::NavMeshSurface>(), size);
    tv::nav::NavMeshPath path;
    const float far = static_cast<float>(size) - 3.5f;
    const std::vector<char> open = TownCells(size);
    Search search;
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
        visited = BareAStar(open, size, from, to, search);
        benchmark::DoNotOptimize(search.cells.data());
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(middle - start).count();
        state.SetIterationTime(seconds);
        pathSeconds += seconds;
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["corners"] = static_cast<double>(path.corners().size());
    state.counters["path_us"] = pathSeconds * 1e6 / runs;
    state.counters["astar_us"] = baselineSeconds * 1e6 / runs;
    state.counters["astar_cells_closed"] = visited;
    state.counters["astar_path_cells"] = static_cast<double>(search.cells.size());
    state.counters["path_over_astar"] = baselineSeconds > 0.0 ? pathSeconds / baselineSeconds : 0.0;
}
BENCHMARK(PathAcrossTown)->Arg(128)->Arg(512)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
