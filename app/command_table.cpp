// The menu and accelerator table of the workbench, written out in menu order. The helpers
// below keep each row to the facts that differ: id, label, keys, action and its value.
#include "app/command_table.h"

#include <algorithm>
#include <utility>

#include "app/command_ids.h"
#include "app/commands.h"
#include "app/shell_platform.h"
#include "host/algorithm_catalog.h"
#include "world/world.h"

namespace wayscout {
namespace {

using Kind = CommandEntry::Kind;

constexpr CommandEntry popup(const char* label) {
    return CommandEntry{Kind::Popup, 0, label};
}
constexpr CommandEntry endPopup() {
    return CommandEntry{Kind::EndPopup, 0, ""};
}
constexpr CommandEntry separator() {
    return CommandEntry{Kind::Separator, 0, ""};
}
constexpr CommandEntry item(int id, const char* label, CommandAction action,
                            CommandArgument argument = {}, Accelerator key = {},
                            Accelerator secondKey = {}) {
    return CommandEntry{Kind::Item, id, label, false, false, action, argument, {key, secondKey}};
}
// An item the status line gives a check mark.
constexpr CommandEntry checkItem(int id, const char* label, CommandAction action,
                                 CommandArgument argument = {}, Accelerator key = {},
                                 Accelerator secondKey = {}) {
    return CommandEntry{Kind::Item, id, label, false, true, action, argument, {key, secondKey}};
}
// Grayed in the menu resource; its key, if any, sends nothing.
constexpr CommandEntry grayedItem(int id, const char* label, bool checkable = false,
                                  CommandAction action = nullptr, CommandArgument argument = {},
                                  Accelerator key = {}) {
    return CommandEntry{Kind::Item, id, label, true, checkable, action, argument, {key, {}}};
}
constexpr CommandEntry keyOnly(int id, Accelerator key) {
    return CommandEntry{Kind::KeyOnly, id, "", false, false, nullptr, {}, {key, {}}};
}

constexpr CommandArgument number(int n) {
    return CommandArgument{n, 0.0f, nullptr};
}
constexpr CommandArgument algorithm(AlgorithmId id) {
    return number(algorithmNumber(id));
}
constexpr CommandArgument value(float v) {
    return CommandArgument{0, v, nullptr};
}
constexpr CommandArgument name(const char* text) {
    return CommandArgument{0, 0.0f, text};
}

// A search's item: its label, key and whether the window may select it (grayed if not) are
// its catalogue row's.
constexpr CommandEntry searchItem(int id, AlgorithmId search) {
    const AlgorithmRow& row = *findAlgorithmRow(search);
    const Accelerator key = row.menuKey != 0 ? letterKey(row.menuKey) : Accelerator{};
    return row.windowSelects
               ? checkItem(id, row.menuLabel, selectAlgorithmCommand, algorithm(search), key)
               : grayedItem(id, row.menuLabel, true, selectAlgorithmCommand, algorithm(search),
                            key);
}
constexpr CommandEntry builtInMap(int id, const char* label, const char* file) {
    return item(id, label, builtInMapCommand, name(file));
}
constexpr CommandEntry technicalMap(int id, const char* label, Accelerator key = {}) {
    return item(id, label, technicalMapCommand, name(label), key);
}
constexpr CommandEntry preset(int id, const char* label, Accelerator key) {
    return item(id, label, presetCommand, number(id), key);
}

const CommandEntry kCommandTable[] = {
    popup("App"),
    grayedItem(cmd::kSaveSettings, "Save Settings"),
    grayedItem(cmd::kLoadSettings, "Load Settings"),
    separator(),
    item(cmd::kExit, "E&xit\tESC", exitCommand, {}, virtualKey(Key::Escape)),
    endPopup(),

    popup("&Algorithm"),
    searchItem(cmd::kAStarHeapIntegerNoClosed, AlgorithmId::AStarHeapIntegerNoClosed),
    searchItem(cmd::kAStarHeapInteger, AlgorithmId::AStarHeapInteger),
    searchItem(cmd::kAStarHeap, AlgorithmId::AStarHeap),
    searchItem(cmd::kAStarLinkedList, AlgorithmId::AStarLinkedList),
    searchItem(cmd::kAStarArray, AlgorithmId::AStarArray),
    searchItem(cmd::kDijkstra, AlgorithmId::Dijkstra),
    searchItem(cmd::kAStarComplete, AlgorithmId::AStarComplete),
    grayedItem(cmd::kDStar, "D*", true, selectAlgorithmCommand, algorithm(AlgorithmId::DStar)),
    separator(),
    searchItem(cmd::kBestFirstSearch, AlgorithmId::BestFirst),
    searchItem(cmd::kBreadthFirstSearch, AlgorithmId::BreadthFirst),
    searchItem(cmd::kDepthFirstSearch, AlgorithmId::DepthFirst),
    grayedItem(cmd::kRandHandRule, "Rand-Hand Rule\tR", true, selectAlgorithmCommand,
               algorithm(AlgorithmId::RandHandRule), letterKey('R')),
    separator(),
    searchItem(cmd::kDevelopment, AlgorithmId::Development),
    endPopup(),

    popup("&Search Directions"),
    checkItem(cmd::kFourDirections, "&4 directions\t4", directionsCommand, number(4),
              letterKey('4')),
    checkItem(cmd::kEightDirections, "&8 directions\t8", directionsCommand, number(8),
              letterKey('8')),
    endPopup(),

    popup("&Distance Methods"),
    checkItem(cmd::kManhattan,
              "&Manhattan\tM\t   abs(x2-x1) + abs(y2-y1), AKA Taxi Cab, Chessboard, etc. "
              "(4-point)",
              distanceMethodCommand, number(0), letterKey('M')),
    checkItem(cmd::kDiagonalDistance, "&Diagonal\tG\t   max( abs(x2-x1), abs(y2-y1) ) (8-point)",
              distanceMethodCommand, number(1), letterKey('G')),
    checkItem(cmd::kPythagoras,
              "&Pythagoras\tP\t  sqrt( (x2-x1)^2 + (y2-y1)^2 ) AKA Euclidian or Straight Line "
              "Distance",
              distanceMethodCommand, number(2), letterKey('P')),
    checkItem(cmd::kSimplePythagoras, "&Simple Pythagoras\t;\t  (x2-x1)^2 + (y2-y1)^2 ",
              distanceMethodCommand, number(3), characterKey(';')),
    endPopup(),

    popup("&Cost"),
    checkItem(cmd::kCostByTerrain, "Cost by &Terrain\tT", costByTerrainCommand, {}, letterKey('T')),
    popup("&Uniform Cost"),
    checkItem(cmd::kUniformCost16, "16.0", uniformCostCommand, value(16.0f)),
    checkItem(cmd::kUniformCost8, "8.0", uniformCostCommand, value(8.0f)),
    checkItem(cmd::kUniformCost4, "4.0", uniformCostCommand, value(4.0f)),
    checkItem(cmd::kUniformCost2, "2.0", uniformCostCommand, value(2.0f)),
    checkItem(cmd::kUniformCost1, "1.0\tU", uniformCostCommand, value(1.0f), letterKey('U')),
    checkItem(cmd::kUniformCostHalf, "0.5", uniformCostCommand, value(0.5f)),
    checkItem(cmd::kUniformCostQuarter, "0.25", uniformCostCommand, value(0.25f)),
    checkItem(cmd::kUniformCostEighth, "0 .125", uniformCostCommand, value(0.125f)),
    checkItem(cmd::kUniformCost0, "0.0", uniformCostCommand, value(0.0f)),
    endPopup(),
    separator(),
    popup("&Median Terrain Cost"),
    checkItem(cmd::kMedianCost1, "&1", medianTerrainCostCommand, value(1.0f)),
    checkItem(cmd::kMedianCost8, "&8", medianTerrainCostCommand, value(8.0f)),
    checkItem(cmd::kMedianCost16, "1&6", medianTerrainCostCommand, value(16.0f)),
    checkItem(cmd::kMedianCostAuto, "&Auto", medianTerrainCostAutoCommand),
    endPopup(),
    separator(),
    popup("&Diagonal Cost "),
    checkItem(cmd::kDiagonalCostOne, "1.&0\t,", diagonalCostCommand, value(1.0f),
              characterKey(',')),
    checkItem(cmd::kDiagonalCostOnePointFour, "1.&4\t.", diagonalCostCommand,
              value(kDiagonalCost14), characterKey('.')),
    endPopup(),
    endPopup(),

    popup("&Maps"),
    checkItem(cmd::kDrawMode, "&Draw Mode\tTAB", drawModeCommand, {}, virtualKey(Key::Tab)),
    separator(),
    item(cmd::kOpenMap, "&Open TGA Map\tALT-O", openMapCommand, {}, altKey(asciiKey('O'))),
    item(cmd::kSaveMap, "&Save TGA Map\tALT-S", saveMapCommand),
    separator(),
    popup("Terrain Maps"),
    builtInMap(cmd::kMapMars200, "Mars 200X200", "mars200x200.tga"),
    builtInMap(cmd::kMapMars, "Mars", "mars.tga"),
    builtInMap(cmd::kMapClutter, "Clutter", "clutter.tga"),
    builtInMap(cmd::kMapSwirl, "Swirl", "swirl.tga"),
    builtInMap(cmd::kMapChi, "Chi", "chi.tga"),
    builtInMap(cmd::kMapAuthor, "Author", "author.tga"),
    builtInMap(cmd::kMapX, "X", "x.tga"),
    builtInMap(cmd::kMapWigglingSnake, "Wiggling Snake", "wigglingsnake.tga"),
    builtInMap(cmd::kMapHill, "The Hill", "hill.tga"),
    builtInMap(cmd::kMapFlower, "Flower", "flower.tga"),
    builtInMap(cmd::kMapIslands, "Islands", "islands.tga"),
    builtInMap(cmd::kMapIsland, "Island", "island.tga"),
    endPopup(),
    popup("Mazes and Labyrinths"),
    builtInMap(cmd::kMapSquareMaze, "Square Maze", "square_maze.tga"),
    builtInMap(cmd::kMapUnicursalMaze, "Unicursal Maze", "unicursal_maze.tga"),
    builtInMap(cmd::kMapLabyrinth, "Labyrinth", "labyrinth.tga"),
    builtInMap(cmd::kMapPerfectMaze, "Perfect Maze", "perfect_maze.tga"),
    builtInMap(cmd::kMapBraidMaze, "Braid Maze", "braid_maze.tga"),
    builtInMap(cmd::kMapCrackMaze, "Crack Maze", "crack_maze.tga"),
    builtInMap(cmd::kMapCavernMaze, "Cavern Maze", "cavern_maze.tga"),
    builtInMap(cmd::kMapDiagonalMaze, "Diagonal Maze", "diagonal_maze.tga"),
    builtInMap(cmd::kMapSpiralMaze, "Spiral Maze", "spiral_maze.tga"),
    builtInMap(cmd::kMapSegmentMaze, "Segment Maze", "segment_maze.tga"),
    builtInMap(cmd::kMapReplicaLabyrinth, "Replica Labyrinth", "replica_labyrinth.tga"),
    builtInMap(cmd::kMapManInTheMiddleLabyrinth, "Man in the Middle Labyrinth",
               "man_in_the_middle_labyrinth.tga"),
    builtInMap(cmd::kMapCretanLabyrinth, "Cretan Labyrinth", "cretan_labyrinth.tga"),
    builtInMap(cmd::kMapHexMaze, "Hex Maze", "hex_maze.tga"),
    builtInMap(cmd::kMapCircleMaze, "Circle Maze", "circle_maze.tga"),
    endPopup(),
    popup("Technical Maps"),
    technicalMap(cmd::kMapBoxOnBoxNoG, "Box on Box no G"),
    technicalMap(cmd::kMapBoxOnBox, "Box on Box"),
    technicalMap(cmd::kMapStraightLine, "comp.ai.games straight line"),
    technicalMap(cmd::kMapGrid, "Grid"),
    technicalMap(cmd::kMapCheckerBoard, "CheckerBoard"),
    technicalMap(cmd::kMapPipeMaze, "Pipe Maze"),
    technicalMap(cmd::kMapRandom, "Random"),
    technicalMap(cmd::kMapBigBox, "Big Box"),
    technicalMap(cmd::kMapRandomBoxes, "Random Boxes"),
    technicalMap(cmd::kMapRandomOpenBoxes, "Random Open Boxes"),
    technicalMap(cmd::kMapRandomTerrain, "Random Terrain"),
    technicalMap(cmd::kMapGates, "Gates"),
    technicalMap(cmd::kMapCrashMe, "Crash Me"),
    technicalMap(cmd::kMapNoPath, "No Path"),
    technicalMap(cmd::kMapClearPath, "Clear Path", virtualKey(Key::Delete)),
    endPopup(),
    endPopup(),

    popup("De&velopers"),
    preset(cmd::kPresetF12, "DEBUG12 - Mars 200x200 4d 1.0diag manhat\tF12",
           virtualKey(functionKey(12))),
    preset(cmd::kPresetF11, "DEBUG11 - Mars, no path\tF11", virtualKey(functionKey(11))),
    preset(cmd::kPresetF10, "DEBUG10 - Mars\tF10", virtualKey(functionKey(10))),
    preset(cmd::kPresetF9, "DEBUG9 - Line\tF9", virtualKey(functionKey(9))),
    preset(cmd::kPresetF8, "DEBUG8 - Simple\tF8", virtualKey(functionKey(8))),
    preset(cmd::kPresetF7, "DEBUG7 - Pipes\tF7", virtualKey(functionKey(7))),
    preset(cmd::kPresetF6, "DEBUG6 - Clutter\tF6", virtualKey(functionKey(6))),
    preset(cmd::kPresetF5, "DEBUG5 - Random\tF5", virtualKey(functionKey(5))),
    preset(cmd::kPresetF4, "DEBUG4 - diagonal line NW to SE\tF4", virtualKey(functionKey(4))),
    preset(cmd::kPresetF3, "DEBUG3 - diagonal line NE to SW\tF3", virtualKey(functionKey(3))),
    preset(cmd::kPresetF2, "DEBUG2 - horizontal line\tF2", virtualKey(functionKey(2))),
    preset(cmd::kPresetF1, "DEBUG1 - two point horiz line\tF1", virtualKey(functionKey(1))),
    separator(),
    preset(cmd::kPresetAltF12, "ALT-DEBUG12 - Mars 200x200 8d 1.4diag pythag\tALT-F12",
           altKey(functionKey(12))),
    preset(cmd::kPresetAltF11, "ALT-DEBUG11 - Square Maze\tALT-F11", altKey(functionKey(11))),
    preset(cmd::kPresetAltF10, "ALT-DEBUG10 - Unicursal Maze\tALT-F10", altKey(functionKey(10))),
    preset(cmd::kPresetAltF9, "ALT-DEBUG9 - Hex Maze\tALT-F9", altKey(functionKey(9))),
    preset(cmd::kPresetAltF8, "ALT-DEBUG8 - Labyrinth\tALT-F8", altKey(functionKey(8))),
    preset(cmd::kPresetAltF7, "ALT-DEBUG7 - Circle Maze\tALT-F7", altKey(functionKey(7))),
    preset(cmd::kPresetAltF5, "ALT-DEBUG5 - Random points/map\tALT-F5", altKey(functionKey(5))),
    preset(cmd::kPresetAltF1, "ALT-DEBUG1 - Gate Maze\tALT-F1", altKey(functionKey(1))),
    separator(),
    preset(cmd::kPresetCtrlF12, "CTRL-DEBUG12 - Clutter, Random [MULTI-AI]\tCTRL-F12",
           ctrlKey(functionKey(12))),
    preset(cmd::kPresetCtrlF5, "CTRL-DEBUG5 - Random map [MULTI-AI]\tCTRL-F5",
           ctrlKey(functionKey(5))),
    endPopup(),

    popup("S&peed"),
    popup("FPS"),
    checkItem(cmd::kFrameRate60, "60 fps", frameRateCommand, number(17)),
    checkItem(cmd::kFrameRate30, "30 fps", frameRateCommand, number(33)),
    checkItem(cmd::kFrameRate10, "10 fps", frameRateCommand, number(100)),
    checkItem(cmd::kFrameRate1, "1 fps", frameRateCommand, number(1000)),
    checkItem(cmd::kTenSecondsPerFrame, "10 seconds per frame", frameRateCommand, number(10000)),
    endPopup(),
    popup("Iterations per FPS"),
    checkItem(cmd::kBudget1, "1 (slow, see every iteration)\t-", budgetCommand, number(1),
              keypadKey('-')),
    checkItem(cmd::kBudget10, "10", budgetCommand, number(10)),
    checkItem(cmd::kBudget100, "100\t/", budgetCommand, number(100), keypadKey('/')),
    checkItem(cmd::kBudget1000, "1000 (very fast, usually best)\t*", budgetCommand, number(1000),
              keypadKey('*')),
    checkItem(cmd::kBudget10000, "10000 (complex maps in a few passes)", budgetCommand,
              number(10000)),
    checkItem(cmd::kBudgetEntireMap, "Entire map before displaying\t+", budgetCommand,
              number(kEntireMapBudget), keypadKey('+')),
    endPopup(),
    endPopup(),

    popup("&Options"),
    popup("Color Scheme"),
    checkItem(cmd::kSchemeWhite, "White\t1", colourSchemeCommand, number(0), letterKey('1')),
    checkItem(cmd::kSchemeBlack, "Black\t2", colourSchemeCommand, number(1), letterKey('2')),
    checkItem(cmd::kSchemeGray, "Gray\t3", colourSchemeCommand, number(2), letterKey('3')),
    checkItem(cmd::kSchemePaper, "Paper\t5", colourSchemeCommand, number(3), letterKey('5')),
    endPopup(),
    checkItem(cmd::kZoom, "&Zoom (x2)\tINS or Z", zoomCommand, {}, letterKey('Z')),
    separator(),
    item(cmd::kRePath, "Re-&Path\tENTER", rePathCommand, {}, virtualKey(Key::Enter)),
    item(cmd::kUpdateAndRePath, "&Update and Re-Path\tBACKSPACE", updateAndRePathCommand, {},
         virtualKey(Key::Backspace)),
    separator(),
    checkItem(cmd::kPause, "P&ause/Resume\tPAUSE or SPACEBAR", pauseCommand, {},
              virtualKey(Key::Pause), virtualKey(Key::Space)),
    separator(),
    checkItem(cmd::kGameMode, "&Game Mode\t`", gameModeCommand, {}, characterKey('`')),
    checkItem(cmd::kRoutingView, "&Routing View\tINS", routingViewCommand, {},
              virtualKey(Key::Insert), keypadKey('0')),
    separator(),
    checkItem(cmd::kPresearch, "Presearch\t'", presearchCommand, {}, characterKey('\'')),
    checkItem(cmd::kPresearchView, "Presearch View\t/", presearchViewCommand, {},
              characterKey('/')),
    separator(),
    grayedItem(cmd::kStroll2d, "2d animated stroll"),
    grayedItem(cmd::kStroll3d, "3d animated stroll (DirectX9)"),
    separator(),
    grayedItem(cmd::kSingleLayerMap, "Single-layer map (256 x 256)"),
    grayedItem(cmd::kMultiLayerMap, "Multi-layer map (64k x 64k)"),
    endPopup(),

    popup("&Help"),
    item(cmd::kHelpContents, "&Contents", helpCommand,
         number(static_cast<int>(HelpCommand::Contents))),
    item(cmd::kHelpIndex, "&Index", helpCommand, number(static_cast<int>(HelpCommand::Index))),
    item(cmd::kHelpFind, "&Find", helpCommand, number(static_cast<int>(HelpCommand::Find))),
    separator(),
    item(cmd::kAbout, "&About ...", aboutCommand, {}, altCharacterKey('/'), altCharacterKey('?')),
    endPopup(),

    // Accelerators whose ids no handler takes.
    keyOnly(cmd::kCtrlFKey, ctrlKey(asciiKey('F'))),
    keyOnly(cmd::kBackslashKey, characterKey('\\')),
    keyOnly(cmd::kPageUpKey, virtualKey(Key::PageUp)),
    keyOnly(cmd::kPageDownKey, virtualKey(Key::PageDown)),
};

bool isCommand(const CommandEntry& entry) {
    return entry.kind == Kind::Item || entry.kind == Kind::KeyOnly;
}

} // namespace

std::span<const CommandEntry> commandTable() {
    return kCommandTable;
}

const CommandEntry* findCommand(int id) {
    for (const CommandEntry& entry : kCommandTable) {
        if (isCommand(entry) && entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::vector<int>> exclusiveChoices() {
    // Per open popup, its choices so far: the action they run and their ids.
    using Choice = std::pair<CommandAction, std::vector<int>>;
    std::vector<std::vector<Choice>> open;
    std::vector<std::vector<int>> choices;
    for (const CommandEntry& entry : kCommandTable) {
        if (entry.kind == Kind::Popup) {
            open.emplace_back();
        } else if (entry.kind == Kind::EndPopup) {
            for (Choice& choice : open.back()) {
                if (choice.second.size() > 1) {
                    choices.push_back(std::move(choice.second));
                }
            }
            open.pop_back();
        } else if (entry.kind == Kind::Item && entry.checkable && entry.action != nullptr) {
            std::vector<Choice>& popupChoices = open.back();
            auto same = std::find_if(popupChoices.begin(), popupChoices.end(),
                                     [&entry](const Choice& c) { return c.first == entry.action; });
            if (same == popupChoices.end()) {
                popupChoices.emplace_back(entry.action, std::vector<int>{});
                same = popupChoices.end() - 1;
            }
            same->second.push_back(entry.id);
        }
    }
    return choices;
}

const CommandEntry* findAccelerator(const KeyStroke& stroke) {
    for (const CommandEntry& entry : kCommandTable) {
        for (const Accelerator& key : entry.keys) {
            if (key.matchesVirtual(stroke)) {
                return &entry;
            }
        }
    }
    for (const CommandEntry& entry : kCommandTable) {
        for (const Accelerator& key : entry.keys) {
            if (key.matchesCharacter(stroke)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

} // namespace wayscout
