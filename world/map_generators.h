// The Technical Maps: fifteen patterns built in code that exercise the searches (open
// ground, walls, pipe mazes, random clutter, sealed corridors). Each overwrites the whole
// terrain and ends in finishMap. The random ones draw from the program's one sequence, in a
// fixed order, so a random map depends on every draw made before it.
//
// The table gives the menu and the headless runner one list in menu order; generators that
// need no random numbers are entered through an adapter that ignores the sequence.
#pragma once

#include <span>
#include <string_view>

#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout {

void makeBoxOnBoxNoG(World& world);
void makeBoxOnBox(World& world);
void makeStraightLine(World& world);
void makeGrid(World& world);
void makeCheckerBoard(World& world);
void makePipeMaze(World& world);
void makeRandomCells(World& world, RandomSequence& random);
void makeBigBox(World& world);
void makeRandomBoxes(World& world, RandomSequence& random);
void makeRandomOpenBoxes(World& world, RandomSequence& random);
void makeRandomTerrain(World& world, RandomSequence& random);
void makeGates(World& world);
void makeCrashMe(World& world);
void makeNoPath(World& world);
void makeClearPath(World& world);

struct TechnicalMap {
    const char* menuText;
    void (*generate)(World&, RandomSequence&);
};

// In menu order.
std::span<const TechnicalMap> technicalMaps();

// The map whose menu text matches, ignoring case; null when none does.
const TechnicalMap* findTechnicalMap(std::string_view menuText);

} // namespace wayscout
