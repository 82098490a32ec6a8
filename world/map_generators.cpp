// The generators write terrain through the World's fill operations where those reach far
// enough; the pegs and column walls that must reach row or column 255 (which fillRect never
// fills) are written cell by cell. Draws are taken one statement at a time, because the
// order of draws is part of each random map.
#include "world/map_generators.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace wayscout {

namespace {

constexpr std::uint8_t kFree = 0;
constexpr std::uint8_t kGround = 1;
constexpr int kRandomPlacements = 2000;

void setTerrain(World& world, int x, int y, std::uint8_t value) {
    world.cells[cellIndex(x, y)].terrain = value;
}

// Patterns that could wall the start or the goal in free them again.
void clearStartAndGoal(World& world) {
    world.cells[world.start].terrain = kFree;
    world.cells[world.goal].terrain = kFree;
}

void columnWall(World& world, int x, int firstRow, int lastRow) {
    for (int y = firstRow; y <= lastRow; ++y) {
        setTerrain(world, x, y, kWall);
    }
}

// Walls on every other column from firstColumn, alternately reaching the top and the
// bottom row; where a wall stops short, it leaves the opening to the next corridor.
void alternatingColumnWalls(World& world, int firstColumn, int topWallEnd, int bottomWallStart) {
    for (int x = firstColumn; x < kGridSize; x += 2) {
        if ((x & 2) == 0) {
            columnWall(world, x, 0, topWallEnd);
        } else {
            columnWall(world, x, bottomWallStart, kGridSize - 1);
        }
    }
}

void boxOnBox(World& world, std::uint8_t ground) {
    world.fillTerrain(ground);
    world.fillRect(51, 85, 205, 192, kWall);
    world.fillRect(96, 32, 160, 85, 4);
    world.finishMap();
}

// 2000 squares of random terrain, each centred on a random cell (row drawn first).
void randomSquares(World& world, RandomSequence& random,
                   void (World::*draw)(int, int, int, int, std::uint8_t)) {
    world.fillTerrain(kGround);
    for (int i = 0; i < kRandomPlacements; ++i) {
        const int a = random.draw() % 256;
        const int b = random.draw() % 256;
        const auto value = static_cast<std::uint8_t>(random.draw() % 16);
        (world.*draw)(b - 5, a - 5, b + 5, a + 5, value);
    }
    world.finishMap();
}

template <void (*Make)(World&)> void withoutRandom(World& world, RandomSequence&) {
    Make(world);
}

constexpr std::array kTechnicalMaps{
    TechnicalMap{"Box on Box no G", withoutRandom<makeBoxOnBoxNoG>},
    TechnicalMap{"Box on Box", withoutRandom<makeBoxOnBox>},
    TechnicalMap{"comp.ai.games straight line", withoutRandom<makeStraightLine>},
    TechnicalMap{"Grid", withoutRandom<makeGrid>},
    TechnicalMap{"CheckerBoard", withoutRandom<makeCheckerBoard>},
    TechnicalMap{"Pipe Maze", withoutRandom<makePipeMaze>},
    TechnicalMap{"Random", makeRandomCells},
    TechnicalMap{"Big Box", withoutRandom<makeBigBox>},
    TechnicalMap{"Random Boxes", makeRandomBoxes},
    TechnicalMap{"Random Open Boxes", makeRandomOpenBoxes},
    TechnicalMap{"Random Terrain", makeRandomTerrain},
    TechnicalMap{"Gates", withoutRandom<makeGates>},
    TechnicalMap{"Crash Me", withoutRandom<makeCrashMe>},
    TechnicalMap{"No Path", withoutRandom<makeNoPath>},
    TechnicalMap{"Clear Path", withoutRandom<makeClearPath>},
};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void makeBoxOnBoxNoG(World& world) {
    boxOnBox(world, kFree);
}

void makeBoxOnBox(World& world) {
    boxOnBox(world, kGround);
}

void makeStraightLine(World& world) {
    world.fillTerrain(kGround);
    world.fillRect(64, 116, 192, 140, kWall);
    world.finishMap();
}

void makeGrid(World& world) {
    world.fillTerrain(kGround);
    for (int y = 0; y < kGridSize; y += 2) {
        for (int x = 1; x < kGridSize; x += 2) {
            setTerrain(world, x, y, kWall);
        }
    }
    clearStartAndGoal(world);
    world.finishMap();
}

void makeCheckerBoard(World& world) {
    world.fillTerrain(kGround);
    for (int k = 0; k < kGridSize / 2; ++k) {
        for (int x = k % 2; x < kGridSize; x += 2) {
            setTerrain(world, x, 2 * k, kWall);
        }
    }
    clearStartAndGoal(world);
    world.finishMap();
}

void makePipeMaze(World& world) {
    world.fillTerrain(kGround);
    // Openings alternate between row 254 and row 1: one serpentine pipe.
    alternatingColumnWalls(world, 1, 253, 2);
    clearStartAndGoal(world);
    world.finishMap();
}

void makeRandomCells(World& world, RandomSequence& random) {
    world.fillTerrain(kGround);
    for (int i = 0; i < kRandomPlacements; ++i) {
        const int y = random.draw() % 256;
        const int x = random.draw() % 256;
        const auto value = static_cast<std::uint8_t>(random.draw() % 16);
        setTerrain(world, x, y, value);
    }
    world.finishMap();
}

void makeBigBox(World& world) {
    world.fillTerrain(kGround);
    world.fillRect(32, 32, 224, 224, kWall);
    world.finishMap();
}

void makeRandomBoxes(World& world, RandomSequence& random) {
    randomSquares(world, random, &World::fillRect);
}

void makeRandomOpenBoxes(World& world, RandomSequence& random) {
    randomSquares(world, random, &World::outlineRect);
}

void makeRandomTerrain(World& world, RandomSequence& random) {
    for (Cell& cell : world.cells) {
        cell.terrain = static_cast<std::uint8_t>(random.draw() % 16);
    }
    world.finishMap();
}

void makeGates(World& world) {
    world.fillTerrain(kGround);
    // The gaps at columns 1..9 and 246..254 are the gates.
    for (int y = 10; y <= 240; y += 10) {
        world.fillRect(10, y, 246, y + 1, kWall);
    }
    world.finishMap();
}

void makeCrashMe(World& world) {
    world.fillTerrain(kGround);
    // The openings would be at rows 255 and 0, which the border closes: every odd column
    // becomes a sealed corridor.
    alternatingColumnWalls(world, 0, 254, 1);
    clearStartAndGoal(world);
    world.finishMap();
}

void makeNoPath(World& world) {
    world.fillTerrain(kWall);
    world.finishMap();
}

void makeClearPath(World& world) {
    world.fillTerrain(kFree);
    world.finishMap();
}

std::span<const TechnicalMap> technicalMaps() {
    return kTechnicalMaps;
}

const TechnicalMap* findTechnicalMap(std::string_view menuText) {
    const auto found = std::ranges::find_if(kTechnicalMaps, [&](const TechnicalMap& map) {
        return equalIgnoringCase(map.menuText, menuText);
    });
    return found == kTechnicalMaps.end() ? nullptr : &*found;
}

} // namespace wayscout
