// A search seeded on a wall has no path, also when the start is moved before its first step:
// the search still grows from the cell it was seeded from, so a route from there would begin
// inside the wall.
#include <gtest/gtest.h>

#include <memory>

#include "host/search_host.h"
#include "world/random_sequence.h"

namespace wayscout {
namespace {

TEST(SeedOnAWall, EndsWithNoPathWhereverTheStartMovesAfterwards) {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->cells[cellIndex(20, 20)].terrain = kWall;
    world->finishMap();
    world->iterationsPerStep = 65536;
    world->setStart(cellIndex(20, 20)); // on the wall
    world->setGoal(cellIndex(30, 20));
    RandomSequence random;
    auto host = std::make_unique<SearchHost>(*world, random);
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        const AlgorithmId id = row.id;
        SCOPED_TRACE(row.displayName);
        world->setStart(cellIndex(20, 20));
        host->selectAlgorithm(id);
        // Moved as a left click moves it: the settings are loaded, the search not restarted.
        world->setStart(cellIndex(25, 20));
        host->loadSettings();
        for (int step = 0; step < 100 && !host->isFinished(); ++step) {
            host->step();
        }
        EXPECT_TRUE(host->isNoPath());
        EXPECT_FALSE(host->isFound());
        EXPECT_EQ(host->agents()[0].routeLength, 0);
    }
}

} // namespace
} // namespace wayscout
