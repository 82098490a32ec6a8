// The menu and accelerator table of the workbench, written out in menu order. The helpers
// below keep each row to the facts that differ: id, label, keys, action and its value.
#include "app/command_table.h"

#include <algorithm>
#include <utility>

#include "app/commands.h"
#include "app/shell_platform.h"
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
constexpr CommandArgument value(float v) {
    return CommandArgument{0, v, nullptr};
}
constexpr CommandArgument name(const char* text) {
    return CommandArgument{0, 0.0f, text};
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
    grayedItem(32859, "Save Settings"),
    grayedItem(32860, "Load Settings"),
    separator(),
    item(105, "E&xit\tESC", exitCommand, {}, virtualKey(Key::Escape)),
    endPopup(),

    popup("&Algorithm"),
    checkItem(32819, "A* Heap, Integer, No closed (v4)\tA", selectAlgorithmCommand, number(2),
              letterKey('A')),
    checkItem(32915, "A* Heap, &Integer (v3i)\tI", selectAlgorithmCommand, number(3),
              letterKey('I')),
    checkItem(32914, "A* &Heap (v3)\tH", selectAlgorithmCommand, number(4), letterKey('H')),
    checkItem(32863, "A* &Linked-list (v2)\tL", selectAlgorithmCommand, number(7), letterKey('L')),
    checkItem(32857, "A* Array (v1)\tO", selectAlgorithmCommand, number(6), letterKey('O')),
    checkItem(32820, "&Dijkstra\tD", selectAlgorithmCommand, number(8), letterKey('D')),
    grayedItem(32869, "A* Complete, Linked-list\tC", true, selectAlgorithmCommand, number(5),
               letterKey('C')),
    grayedItem(32864, "D*", true, selectAlgorithmCommand, number(13)),
    separator(),
    checkItem(32931, "Best-First &Search\tS", selectAlgorithmCommand, number(10), letterKey('S')),
    checkItem(32932, "&Breadth-First Search (BFS)\tB", selectAlgorithmCommand, number(9),
              letterKey('B')),
    grayedItem(32933, "Depth-&First Search (DFS)\tF", true, selectAlgorithmCommand, number(11)),
    grayedItem(32910, "Rand-Hand Rule\tR", true, selectAlgorithmCommand, number(14),
               letterKey('R')),
    separator(),
    checkItem(32866, "De&velopment (work on new algs here)\tX", selectAlgorithmCommand, number(1),
              letterKey('X')),
    endPopup(),

    popup("&Search Directions"),
    checkItem(32790, "&4 directions\t4", directionsCommand, number(4), letterKey('4')),
    checkItem(32791, "&8 directions\t8", directionsCommand, number(8), letterKey('8')),
    endPopup(),

    popup("&Distance Methods"),
    checkItem(32868,
              "&Manhattan\tM\t   abs(x2-x1) + abs(y2-y1), AKA Taxi Cab, Chessboard, etc. "
              "(4-point)",
              distanceMethodCommand, number(0), letterKey('M')),
    checkItem(32786, "&Diagonal\tG\t   max( abs(x2-x1), abs(y2-y1) ) (8-point)",
              distanceMethodCommand, number(1), letterKey('G')),
    checkItem(32788,
              "&Pythagoras\tP\t  sqrt( (x2-x1)^2 + (y2-y1)^2 ) AKA Euclidian or Straight Line "
              "Distance",
              distanceMethodCommand, number(2), letterKey('P')),
    checkItem(32807, "&Simple Pythagoras\t;\t  (x2-x1)^2 + (y2-y1)^2 ", distanceMethodCommand,
              number(3), characterKey(';')),
    endPopup(),

    popup("&Cost"),
    checkItem(32784, "Cost by &Terrain\tT", costByTerrainCommand, {}, letterKey('T')),
    popup("&Uniform Cost"),
    checkItem(32870, "16.0", uniformCostCommand, value(16.0f)),
    checkItem(32927, "8.0", uniformCostCommand, value(8.0f)),
    checkItem(32928, "4.0", uniformCostCommand, value(4.0f)),
    checkItem(32838, "2.0", uniformCostCommand, value(2.0f)),
    checkItem(32810, "1.0\tU", uniformCostCommand, value(1.0f), letterKey('U')),
    checkItem(32797, "0.5", uniformCostCommand, value(0.5f)),
    checkItem(32798, "0.25", uniformCostCommand, value(0.25f)),
    checkItem(32799, "0 .125", uniformCostCommand, value(0.125f)),
    checkItem(32839, "0.0", uniformCostCommand, value(0.0f)),
    endPopup(),
    separator(),
    popup("&Median Terrain Cost"),
    checkItem(32871, "&1", medianTerrainCostCommand, value(1.0f)),
    checkItem(32872, "&8", medianTerrainCostCommand, value(8.0f)),
    checkItem(32875, "1&6", medianTerrainCostCommand, value(16.0f)),
    checkItem(32874, "&Auto", medianTerrainCostAutoCommand),
    endPopup(),
    separator(),
    popup("&Diagonal Cost "),
    checkItem(32841, "1.&0\t,", diagonalCostCommand, value(1.0f), characterKey(',')),
    checkItem(32842, "1.&4\t.", diagonalCostCommand, value(kDiagonalCost14), characterKey('.')),
    endPopup(),
    endPopup(),

    popup("&Maps"),
    checkItem(32849, "&Draw Mode\tTAB", drawModeCommand, {}, virtualKey(Key::Tab)),
    separator(),
    item(32830, "&Open TGA Map\tALT-O", openMapCommand, {}, altKey(asciiKey('O'))),
    item(32848, "&Save TGA Map\tALT-S", saveMapCommand),
    separator(),
    popup("Terrain Maps"),
    builtInMap(32916, "Mars 200X200", "mars200x200.tga"),
    builtInMap(32782, "Mars", "mars.tga"),
    builtInMap(32783, "Clutter", "clutter.tga"),
    builtInMap(32789, "Swirl", "swirl.tga"),
    builtInMap(32795, "Chi", "chi.tga"),
    builtInMap(32804, "Author", "author.tga"),
    builtInMap(32811, "X", "x.tga"),
    builtInMap(32822, "Wiggling Snake", "wigglingsnake.tga"),
    builtInMap(32826, "The Hill", "hill.tga"),
    builtInMap(32886, "Flower", "flower.tga"),
    builtInMap(32924, "Islands", "islands.tga"),
    builtInMap(32946, "Island", "island.tga"),
    endPopup(),
    popup("Mazes and Labyrinths"),
    builtInMap(32907, "Square Maze", "square_maze.tga"),
    builtInMap(32908, "Unicursal Maze", "unicursal_maze.tga"),
    builtInMap(32905, "Labyrinth", "labyrinth.tga"),
    builtInMap(32936, "Perfect Maze", "perfect_maze.tga"),
    builtInMap(32937, "Braid Maze", "braid_maze.tga"),
    builtInMap(32938, "Crack Maze", "crack_maze.tga"),
    builtInMap(32939, "Cavern Maze", "cavern_maze.tga"),
    builtInMap(32940, "Diagonal Maze", "diagonal_maze.tga"),
    builtInMap(32941, "Spiral Maze", "spiral_maze.tga"),
    builtInMap(32942, "Segment Maze", "segment_maze.tga"),
    builtInMap(32943, "Replica Labyrinth", "replica_labyrinth.tga"),
    builtInMap(32944, "Man in the Middle Labyrinth", "man_in_the_middle_labyrinth.tga"),
    builtInMap(32945, "Cretan Labyrinth", "cretan_labyrinth.tga"),
    builtInMap(32909, "Hex Maze", "hex_maze.tga"),
    builtInMap(32906, "Circle Maze", "circle_maze.tga"),
    endPopup(),
    popup("Technical Maps"),
    technicalMap(32781, "Box on Box no G"),
    technicalMap(32825, "Box on Box"),
    technicalMap(32809, "comp.ai.games straight line"),
    technicalMap(32828, "Grid"),
    technicalMap(32827, "CheckerBoard"),
    technicalMap(32829, "Pipe Maze"),
    technicalMap(32831, "Random"),
    technicalMap(32897, "Big Box"),
    technicalMap(32898, "Random Boxes"),
    technicalMap(32925, "Random Open Boxes"),
    technicalMap(32926, "Random Terrain"),
    technicalMap(32929, "Gates"),
    technicalMap(32837, "Crash Me"),
    technicalMap(32834, "No Path"),
    technicalMap(32835, "Clear Path", virtualKey(Key::Delete)),
    endPopup(),
    endPopup(),

    popup("De&velopers"),
    preset(32887, "DEBUG12 - Mars 200x200 4d 1.0diag manhat\tF12", virtualKey(functionKey(12))),
    preset(32888, "DEBUG11 - Mars, no path\tF11", virtualKey(functionKey(11))),
    preset(32889, "DEBUG10 - Mars\tF10", virtualKey(functionKey(10))),
    preset(32890, "DEBUG9 - Line\tF9", virtualKey(functionKey(9))),
    preset(32876, "DEBUG8 - Simple\tF8", virtualKey(functionKey(8))),
    preset(32885, "DEBUG7 - Pipes\tF7", virtualKey(functionKey(7))),
    preset(32891, "DEBUG6 - Clutter\tF6", virtualKey(functionKey(6))),
    preset(32854, "DEBUG5 - Random\tF5", virtualKey(functionKey(5))),
    preset(32852, "DEBUG4 - diagonal line NW to SE\tF4", virtualKey(functionKey(4))),
    preset(32845, "DEBUG3 - diagonal line NE to SW\tF3", virtualKey(functionKey(3))),
    preset(32833, "DEBUG2 - horizontal line\tF2", virtualKey(functionKey(2))),
    preset(32832, "DEBUG1 - two point horiz line\tF1", virtualKey(functionKey(1))),
    separator(),
    preset(32899, "ALT-DEBUG12 - Mars 200x200 8d 1.4diag pythag\tALT-F12", altKey(functionKey(12))),
    preset(32900, "ALT-DEBUG11 - Square Maze\tALT-F11", altKey(functionKey(11))),
    preset(32901, "ALT-DEBUG10 - Unicursal Maze\tALT-F10", altKey(functionKey(10))),
    preset(32902, "ALT-DEBUG9 - Hex Maze\tALT-F9", altKey(functionKey(9))),
    preset(32904, "ALT-DEBUG8 - Labyrinth\tALT-F8", altKey(functionKey(8))),
    preset(32911, "ALT-DEBUG7 - Circle Maze\tALT-F7", altKey(functionKey(7))),
    preset(32903, "ALT-DEBUG5 - Random points/map\tALT-F5", altKey(functionKey(5))),
    preset(32930, "ALT-DEBUG1 - Gate Maze\tALT-F1", altKey(functionKey(1))),
    separator(),
    preset(32912, "CTRL-DEBUG12 - Clutter, Random [MULTI-AI]\tCTRL-F12", ctrlKey(functionKey(12))),
    preset(32913, "CTRL-DEBUG5 - Random map [MULTI-AI]\tCTRL-F5", ctrlKey(functionKey(5))),
    endPopup(),

    popup("S&peed"),
    popup("FPS"),
    checkItem(32772, "60 fps", frameRateCommand, number(17)),
    checkItem(32774, "30 fps", frameRateCommand, number(33)),
    checkItem(32775, "10 fps", frameRateCommand, number(100)),
    checkItem(32776, "1 fps", frameRateCommand, number(1000)),
    checkItem(32921, "10 seconds per frame", frameRateCommand, number(10000)),
    endPopup(),
    popup("Iterations per FPS"),
    checkItem(32800, "1 (slow, see every iteration)\t-", budgetCommand, number(1), keypadKey('-')),
    checkItem(32801, "10", budgetCommand, number(10)),
    checkItem(32802, "100\t/", budgetCommand, number(100), keypadKey('/')),
    checkItem(32803, "1000 (very fast, usually best)\t*", budgetCommand, number(1000),
              keypadKey('*')),
    checkItem(32808, "10000 (complex maps in a few passes)", budgetCommand, number(10000)),
    checkItem(32853, "Entire map before displaying\t+", budgetCommand, number(65536),
              keypadKey('+')),
    endPopup(),
    endPopup(),

    popup("&Options"),
    popup("Color Scheme"),
    checkItem(32816, "White\t1", colourSchemeCommand, number(0), letterKey('1')),
    checkItem(32817, "Black\t2", colourSchemeCommand, number(1), letterKey('2')),
    checkItem(32818, "Gray\t3", colourSchemeCommand, number(2), letterKey('3')),
    checkItem(32884, "Paper\t5", colourSchemeCommand, number(3), letterKey('5')),
    endPopup(),
    checkItem(32836, "&Zoom (x2)\tINS or Z", zoomCommand, {}, letterKey('Z')),
    separator(),
    item(32882, "Re-&Path\tENTER", rePathCommand, {}, virtualKey(Key::Enter)),
    item(32883, "&Update and Re-Path\tBACKSPACE", updateAndRePathCommand, {},
         virtualKey(Key::Backspace)),
    separator(),
    checkItem(32824, "P&ause/Resume\tPAUSE or SPACEBAR", pauseCommand, {}, virtualKey(Key::Pause),
              virtualKey(Key::Space)),
    separator(),
    checkItem(32894, "&Game Mode\t`", gameModeCommand, {}, characterKey('`')),
    checkItem(32934, "&Routing View\tINS", routingViewCommand, {}, virtualKey(Key::Insert),
              keypadKey('0')),
    separator(),
    checkItem(32922, "Presearch\t'", presearchCommand, {}, characterKey('\'')),
    checkItem(32923, "Presearch View\t/", presearchViewCommand, {}, characterKey('/')),
    separator(),
    grayedItem(32917, "2d animated stroll"),
    grayedItem(32918, "3d animated stroll (DirectX9)"),
    separator(),
    grayedItem(32919, "Single-layer map (256 x 256)"),
    grayedItem(32920, "Multi-layer map (64k x 64k)"),
    endPopup(),

    popup("&Help"),
    item(32792, "&Contents", helpCommand, number(static_cast<int>(HelpCommand::Contents))),
    item(32861, "&Index", helpCommand, number(static_cast<int>(HelpCommand::Index))),
    item(32862, "&Find", helpCommand, number(static_cast<int>(HelpCommand::Find))),
    separator(),
    item(104, "&About ...", aboutCommand, {}, altCharacterKey('/'), altCharacterKey('?')),
    endPopup(),

    // Accelerators whose ids no handler takes.
    keyOnly(32867, ctrlKey(asciiKey('F'))),
    keyOnly(32880, characterKey('\\')),
    keyOnly(32892, virtualKey(Key::PageUp)),
    keyOnly(32893, virtualKey(Key::PageDown)),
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
