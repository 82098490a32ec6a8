// Micro-benchmarks of the exact reference that judges every answer: the least cost of a fixed
// set of problems between drawn passable cells, under the benchmarks' rules (8 directions,
// diagonals the square root of 2, corners not cut) and with 4 directions, on a city map from
// the benchmark sets and on the first "Random Boxes" map of a fixed draw. One instance answers
// every problem in turn, as a scenario run's worker does.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "compare/exact_reference.h"
#include "world/benchmark_map.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace {

using namespace wayscout;

constexpr int kProblems = 1000;

std::unique_ptr<World> cityWorld() {
    std::ifstream in(std::filesystem::path(WAYSCOUT_BENCHMARK_DATA_DIR) / "Berlin_1_256.map");
    std::ostringstream text;
    text << in.rdbuf();
    FileRefusal refusal;
    auto world = std::make_unique<World>();
    const std::optional<BenchmarkMap> map = parseBenchmarkMap(text.str(), refusal);
    if (!map) {
        return world;
    }
    placeBenchmarkMap(*world, *map, *benchmarkMapRegion(map->width, map->height, {}));
    return world;
}

std::unique_ptr<World> randomBoxesWorld() {
    auto world = std::make_unique<World>();
    RandomSequence random;
    findTechnicalMap("Random Boxes")->generate(*world, random);
    return world;
}

struct Problem {
    CellIndex start;
    CellIndex goal;
};

std::vector<Problem> drawnProblems(const World& world) {
    std::vector<CellIndex> passable;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (world.cells[static_cast<std::size_t>(cell)].terrain != kWall) {
            passable.push_back(static_cast<CellIndex>(cell));
        }
    }
    RandomSequence random;
    std::vector<Problem> problems;
    for (int i = 0; i < kProblems && !passable.empty(); ++i) {
        const CellIndex start = passable[static_cast<std::size_t>(random.draw()) % passable.size()];
        problems.push_back(
            {start, passable[static_cast<std::size_t>(random.draw()) % passable.size()]});
    }
    return problems;
}

void leastCosts(benchmark::State& state, std::unique_ptr<World> (*map)(),
                compare::MoveRules rules) {
    const std::unique_ptr<World> world = map();
    const std::vector<Problem> problems = drawnProblems(*world);
    compare::ExactReference reference(*world, rules);
    std::size_t reachable = 0;
    for (auto _ : state) {
        reachable = 0;
        for (const Problem& problem : problems) {
            const auto least = reference.leastCost(problem.start, problem.goal);
            reachable += least ? 1 : 0;
            benchmark::DoNotOptimize(least);
        }
    }
    state.counters["reachable"] = static_cast<double>(reachable);
    state.counters["problems/s"] = benchmark::Counter(
        static_cast<double>(problems.size()), benchmark::Counter::kIsIterationInvariantRate);
}

constexpr compare::MoveRules kFourDirections{4, 1.0, false};

BENCHMARK_CAPTURE(leastCosts, city / benchmark_rules, cityWorld, compare::kBenchmarkRules)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(leastCosts, city / four_directions, cityWorld, kFourDirections)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(leastCosts, random_boxes / benchmark_rules, randomBoxesWorld,
                  compare::kBenchmarkRules)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(leastCosts, random_boxes / four_directions, randomBoxesWorld, kFourDirections)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
