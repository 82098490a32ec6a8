#include "session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "algorithm_names.h"
#include "platform/perf_counter.h"
#include "world/map_generators.h"
#include "world/map_locator.h"
#include "world/tga_map.h"

namespace wayscout::cli {
namespace {

// The loader is silent about files it cannot open; the runner names the problem instead.
void checkReadable(const std::string& name, const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        throw UsageError("cannot read map file '" + name + "': no such file");
    }
    if (std::filesystem::is_directory(status)) {
        throw UsageError("cannot read map file '" + name + "': it is a directory");
    }
    // Checked before the open: opening a named pipe would wait for a writer.
    if (!std::filesystem::is_regular_file(status)) {
        throw UsageError("cannot read map file '" + name + "': not a regular file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw UsageError("cannot read map file '" + name + "': " + std::strerror(errno));
    }
}

} // namespace

std::unique_ptr<Session> openSession(const SearchOptions& options) {
    auto session = std::make_unique<Session>();
    World& world = session->world;
    world.setStart(cellY(options.start), cellX(options.start));
    world.setGoal(cellY(options.goal), cellX(options.goal));
    if (options.generator.empty()) {
        const std::string path = locateBuiltInMap(options.mapFile);
        checkReadable(options.mapFile, path);
        if (!loadTgaMap(world, path)) {
            throw UsageError("cannot read map file '" + options.mapFile + "': read failed");
        }
        session->mapName = options.mapFile;
    }
    session->host = std::make_unique<SearchHost>(world, session->random);
    if (!options.generator.empty()) {
        findTechnicalMap(options.generator)->generate(world, session->random);
        session->mapName = options.generator;
    }
    return session;
}

void requireAlgorithm(const SearchHost& host, AlgorithmId id) {
    if (!host.answers(id)) {
        throw UsageError("algorithm " + std::to_string(id) + " (" + std::string(algorithmName(id)) +
                         ") is not part of this build");
    }
}

void selectAlgorithm(Session& session, const SearchOptions& options, AlgorithmId id) {
    World& world = session.world;
    world.directionCount = options.directionCount;
    world.distanceMethod = options.distanceMethod;
    world.costByTerrain = options.costByTerrain ? 1 : 0;
    world.uniformCost = options.uniformCost;
    world.medianTerrainCost = options.terrainCostAuto ? world.meanTerrainCost : options.terrainCost;
    world.diagonalCost = options.diagonalCost;
    world.presearchEnabled = options.presearch ? 1 : 0;
    world.iterationsPerStep = options.iterationsPerStep;
    SearchHost& host = *session.host;
    host.resetAgentIndex();
    host.selectAlgorithm(id);
    host.startSearch();
}

std::int64_t stepSearch(Session& session, const SearchOptions& options) {
    constexpr std::int64_t kGuardIterations = std::int64_t{1} << 28;
    const std::int64_t limit = options.steps.value_or(
        std::max<std::int64_t>(1, kGuardIterations / options.iterationsPerStep));
    SearchHost& host = *session.host;
    std::int64_t steps = 0;
    while (!host.isFinished() && steps < limit) {
        host.step();
        ++steps;
    }
    return steps;
}

const char* searchState(const SearchHost& host) {
    return host.isFound() ? "found" : host.isNoPath() ? "no path" : "running";
}

double ticksToMilliseconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(queryPerformanceFrequency()) * 1000.0;
}

} // namespace wayscout::cli
