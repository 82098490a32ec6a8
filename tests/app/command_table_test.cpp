#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/command_table.h"

namespace wayscout {
namespace {

using Kind = CommandEntry::Kind;

std::vector<std::string> topLevelPopups() {
    std::vector<std::string> labels;
    int depth = 0;
    for (const CommandEntry& entry : commandTable()) {
        if (entry.kind == Kind::Popup) {
            if (depth == 0) {
                labels.push_back(entry.label);
            }
            ++depth;
        } else if (entry.kind == Kind::EndPopup) {
            --depth;
        }
    }
    EXPECT_EQ(depth, 0);
    return labels;
}

TEST(CommandTable, TopLevelPopupsInMenuOrder) {
    EXPECT_EQ(
        topLevelPopups(),
        (std::vector<std::string>{"App", "&Algorithm", "&Search Directions", "&Distance Methods",
                                  "&Cost", "&Maps", "De&velopers", "S&peed", "&Options", "&Help"}));
}

TEST(CommandTable, EveryCommandIdIsUnique) {
    std::set<int> ids;
    for (const CommandEntry& entry : commandTable()) {
        if (entry.kind == Kind::Item || entry.kind == Kind::KeyOnly) {
            EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        }
    }
}

TEST(CommandTable, ExactlyTheResourceItemsAreGrayed) {
    std::set<std::string> grayed;
    for (const CommandEntry& entry : commandTable()) {
        if (entry.grayed) {
            grayed.insert(entry.label);
        }
    }
    EXPECT_EQ(grayed, (std::set<std::string>{
                          "Save Settings", "Load Settings", "A* Complete, Linked-list\tC", "D*",
                          "Depth-&First Search (DFS)\tF", "Rand-Hand Rule\tR", "2d animated stroll",
                          "3d animated stroll (DirectX9)", "Single-layer map (256 x 256)",
                          "Multi-layer map (64k x 64k)"}));
}

// The items of one popup, by label, with separators as "-".
std::vector<std::string> popupItems(const std::string& popupLabel) {
    std::vector<std::string> items;
    bool inside = false;
    int depth = 0;
    for (const CommandEntry& entry : commandTable()) {
        if (!inside) {
            inside = entry.kind == Kind::Popup && popupLabel == entry.label;
            continue;
        }
        if (entry.kind == Kind::Popup) {
            if (depth == 0) {
                items.push_back(std::string(">") + entry.label);
            }
            ++depth;
        } else if (entry.kind == Kind::EndPopup) {
            if (depth == 0) {
                break;
            }
            --depth;
        } else if (depth == 0) {
            items.push_back(entry.kind == Kind::Separator ? "-" : entry.label);
        }
    }
    return items;
}

TEST(CommandTable, PopupsHoldTheirItemsInOrder) {
    EXPECT_EQ(popupItems("&Cost"),
              (std::vector<std::string>{"Cost by &Terrain\tT", ">&Uniform Cost", "-",
                                        ">&Median Terrain Cost", "-", ">&Diagonal Cost "}));
    EXPECT_EQ(popupItems("&Uniform Cost"),
              (std::vector<std::string>{"16.0", "8.0", "4.0", "2.0", "1.0\tU", "0.5", "0.25",
                                        "0 .125", "0.0"}));
    EXPECT_EQ(popupItems("&Maps"),
              (std::vector<std::string>{"&Draw Mode\tTAB", "-", "&Open TGA Map\tALT-O",
                                        "&Save TGA Map\tALT-S", "-", ">Terrain Maps",
                                        ">Mazes and Labyrinths", ">Technical Maps"}));
    EXPECT_EQ(popupItems("&Help"),
              (std::vector<std::string>{"&Contents", "&Index", "&Find", "-", "&About ..."}));
    EXPECT_EQ(popupItems("S&peed"), (std::vector<std::string>{">FPS", ">Iterations per FPS"}));
    EXPECT_EQ(popupItems("Technical Maps").size(), 15u);
    EXPECT_EQ(popupItems("Terrain Maps").size(), 12u);
    EXPECT_EQ(popupItems("Mazes and Labyrinths").size(), 15u);
}

TEST(CommandTable, LabelsAreExact) {
    struct Case {
        int id;
        const char* label;
    };
    const Case cases[] = {
        {105, "E&xit\tESC"},
        {32819, "A* Heap, Integer, No closed (v4)\tA"},
        {32866, "De&velopment (work on new algs here)\tX"},
        {32868, "&Manhattan\tM\t   abs(x2-x1) + abs(y2-y1), AKA Taxi Cab, Chessboard, etc. "
                "(4-point)"},
        {32807, "&Simple Pythagoras\t;\t  (x2-x1)^2 + (y2-y1)^2 "},
        {32842, "1.&4\t."},
        {32874, "&Auto"},
        {32894, "&Game Mode\t`"},
        {32922, "Presearch\t'"},
        {32836, "&Zoom (x2)\tINS or Z"},
        {32824, "P&ause/Resume\tPAUSE or SPACEBAR"},
        {32899, "ALT-DEBUG12 - Mars 200x200 8d 1.4diag pythag\tALT-F12"},
        {32913, "CTRL-DEBUG5 - Random map [MULTI-AI]\tCTRL-F5"},
        {32835, "Clear Path"},
        {32944, "Man in the Middle Labyrinth"},
        {32921, "10 seconds per frame"},
        {104, "&About ..."},
    };
    for (const Case& c : cases) {
        const CommandEntry* entry = findCommand(c.id);
        ASSERT_NE(entry, nullptr) << c.id;
        EXPECT_STREQ(entry->label, c.label) << c.id;
    }
}

KeyStroke stroke(Key key) {
    return KeyStroke{key};
}
KeyStroke keypad(char c) {
    return KeyStroke{asciiKey(c), true, false, false, false, c};
}
KeyStroke letter(char c) {
    return KeyStroke{asciiKey(c), false, false, false, false, static_cast<char>(c | 0x20)};
}
// A main-keyboard punctuation key: no virtual binding, only the character.
KeyStroke typed(char c, bool shift = false, bool alt = false) {
    return KeyStroke{Key::None, false, alt, false, shift, c};
}
KeyStroke withAlt(KeyStroke s) {
    s.alt = true;
    return s;
}
KeyStroke withCtrl(KeyStroke s) {
    s.ctrl = true;
    s.character = 0;
    return s;
}
KeyStroke withShift(KeyStroke s) {
    s.shift = true;
    return s;
}

TEST(CommandTable, KeysReachTheirCommands) {
    struct Case {
        const char* what;
        KeyStroke stroke;
        int id; // 0: no accelerator
    };
    const Case cases[] = {
        {"Esc", stroke(Key::Escape), 105},
        {"A", letter('A'), 32819},
        {"Shift+A", withShift(letter('A')), 0},
        {"Ctrl+A", withCtrl(letter('A')), 0},
        {"C (grayed item)", letter('C'), 32869},
        {"F (no key bound)", letter('F'), 0},
        {"Ctrl+F", withCtrl(letter('F')), 32867},
        {"4", letter('4'), 32790},
        {"keypad 4", keypad('4'), 0},
        {";", typed(';'), 32807},
        {",", typed(','), 32841},
        {".", typed('.'), 32842},
        {"keypad . types a '.'", keypad('.'), 32842},
        {"Tab", stroke(Key::Tab), 32849},
        {"Alt+O", withAlt(letter('O')), 32830},
        {"O", letter('O'), 32857},
        {"Alt+S", withAlt(letter('S')), 0},
        {"Delete", stroke(Key::Delete), 32835},
        {"F12", stroke(functionKey(12)), 32887},
        {"F1", stroke(Key::F1), 32832},
        {"Alt+F12", withAlt(stroke(functionKey(12))), 32899},
        {"Alt+F6", withAlt(stroke(functionKey(6))), 0},
        {"Alt+F1", withAlt(stroke(Key::F1)), 32930},
        {"Ctrl+F12", withCtrl(stroke(functionKey(12))), 32912},
        {"Ctrl+F5", withCtrl(stroke(functionKey(5))), 32913},
        {"Ctrl+F1", withCtrl(stroke(Key::F1)), 0},
        {"keypad -", keypad('-'), 32800},
        {"main -", typed('-'), 0},
        {"keypad /", keypad('/'), 32802},
        {"main /", typed('/'), 32923},
        {"keypad *", keypad('*'), 32803},
        {"keypad +", keypad('+'), 32853},
        {"1", letter('1'), 32816},
        {"5", letter('5'), 32884},
        {"Z", letter('Z'), 32836},
        {"Enter", stroke(Key::Enter), 32882},
        {"Backspace", stroke(Key::Backspace), 32883},
        {"Pause", stroke(Key::Pause), 32824},
        {"Space", stroke(Key::Space), 32824},
        {"`", typed('`'), 32894},
        {"Insert", stroke(Key::Insert), 32934},
        {"keypad 0", keypad('0'), 32934},
        {"main 0", letter('0'), 0},
        {"'", typed('\''), 32922},
        {"Alt+/", typed('/', false, true), 104},
        {"Alt+? (typed with Shift)", typed('?', true, true), 104},
        {"? without Alt", typed('?', true), 0},
        {"\\", typed('\\'), 32880},
        {"PageUp", stroke(Key::PageUp), 32892},
        {"PageDown", stroke(Key::PageDown), 32893},
        {"R (grayed item)", letter('R'), 32910},
        {"U", letter('U'), 32810},
        {"X", letter('X'), 32866},
    };
    for (const Case& c : cases) {
        const CommandEntry* entry = findAccelerator(c.stroke);
        EXPECT_EQ(entry == nullptr ? 0 : entry->id, c.id) << c.what;
    }
}

TEST(CommandTable, EveryShownKeyIsBoundExceptTheDocumentedOnes) {
    // Labels name keys after a tab. "ALT-S" on the save item and the F of the Depth-First
    // item are named but not bound; "Clear Path" (Delete) and "&About ..." (Alt+'/', Alt+'?')
    // are bound without naming their keys.
    for (const CommandEntry& entry : commandTable()) {
        if (entry.kind != Kind::Item) {
            continue;
        }
        const bool named = std::string(entry.label).find('\t') != std::string::npos;
        const bool bound = entry.keys[0].kind != Accelerator::Kind::None;
        if (entry.id == 32848 || entry.id == 32933) {
            EXPECT_TRUE(named && !bound) << entry.label;
        } else if (entry.id == 32835 || entry.id == 104) {
            EXPECT_TRUE(!named && bound);
        } else {
            EXPECT_EQ(named, bound) << entry.label;
        }
    }
}

} // namespace
} // namespace wayscout
