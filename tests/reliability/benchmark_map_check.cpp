// The World starts every input as a map with terrain 3 whose labels an edit left stale, so
// a refused file that ran finishMap, or touched any cell, shows. That start is built once
// and copied in, since a presearch per input would cost more than the reading.
#include "tests/reliability/benchmark_map_check.h"

#include <cstring>

#include "tests/reliability/map_invariants.h"
#include "world/benchmark_map.h"
#include "world/map_file_loader.h"

namespace wayscout {
namespace {

bool sameGrid(const World& a, const World& b) {
    return std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0 &&
           a.meanTerrainCost == b.meanTerrainCost && a.groupCount == b.groupCount;
}

std::string placementFault(const World& world, const MapFileLoad& load) {
    if (load.width < 1 || load.width > kGridSize || load.height < 1 || load.height > kGridSize) {
        return "a map of " + std::to_string(load.width) + " x " + std::to_string(load.height) +
               " cells was accepted";
    }
    const int expected = load.width <= 254 && load.height <= 254 ? 1 : 0;
    if (load.offset.x != expected || load.offset.y != expected) {
        return "a map of " + std::to_string(load.width) + " x " + std::to_string(load.height) +
               " cells went in at " + std::to_string(load.offset.x) + ", " +
               std::to_string(load.offset.y);
    }
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const bool onMap = x >= expected && x < expected + load.width && y >= expected &&
                               y < expected + load.height;
            const std::uint8_t terrain = world.terrainAt(x, y);
            if (onMap ? (terrain != 0 && terrain != kWall) : terrain != kWall) {
                return "terrain " + std::to_string(terrain) + " at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")" + (onMap ? " on the map" : " outside the map");
            }
        }
    }
    return {};
}

} // namespace

BenchmarkMapCheck::BenchmarkMapCheck()
    : world_(std::make_unique<World>()), before_(std::make_unique<World>()) {
    before_->fillTerrain(3);
    before_->finishMap();
    before_->cells[cellIndex(60, 60)].terrain = kWall;
}

std::string BenchmarkMapCheck::check(std::span<const std::uint8_t> bytes) {
    if (!file_.write(bytes)) {
        return "cannot write the map file";
    }
    World& world = *world_;
    world.cells = before_->cells;
    world.meanTerrainCost = before_->meanTerrainCost;
    world.groupCount = before_->groupCount;

    const MapFileLoad load = loadMapFile(world, file_.path());
    if (load.format != MapFileFormat::Benchmark) {
        return {};
    }
    if (!load.accepted) {
        if (load.refusal.message.empty()) {
            return "a map was refused without a reason";
        }
        return sameGrid(world, *before_) ? std::string() : "a refused map changed the World";
    }
    if (std::string fault = findMapFault(world); !fault.empty()) {
        return fault;
    }
    if (std::string fault = placementFault(world, load); !fault.empty()) {
        return fault;
    }
    FileRefusal refusal;
    const std::optional<BenchmarkMap> written =
        parseBenchmarkMap(formatBenchmarkMap(world), refusal);
    if (!written) {
        return "the grid written out does not read back: " + refusal.text();
    }
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            if (written->terrainAt(x, y) != world.terrainAt(x, y)) {
                return "the grid written out reads back otherwise at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
            }
        }
    }
    return {};
}

} // namespace wayscout
