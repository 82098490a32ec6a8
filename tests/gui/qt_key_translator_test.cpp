#include <gtest/gtest.h>

#include <QKeyEvent>

#include "app/command_ids.h"
#include "app/command_table.h"
#include "gui/qt_key_translator.h"

namespace wayscout {
namespace {

int commandOf(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString()) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    const CommandEntry* entry = findAccelerator(translateKeyEvent(event));
    return entry == nullptr ? 0 : entry->id;
}

TEST(QtKeyTranslator, QtKeysReachTheTablesCommands) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int id;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Case cases[] = {
        {"keypad /", Qt::Key_Slash, keypad, "/", cmd::kBudget100},
        {"main /", Qt::Key_Slash, none, "/", cmd::kPresearchView},
        {"keypad -", Qt::Key_Minus, keypad, "-", cmd::kBudget1},
        {"main -", Qt::Key_Minus, none, "-", 0},
        {"keypad *", Qt::Key_Asterisk, keypad, "*", cmd::kBudget1000},
        {"keypad +", Qt::Key_Plus, keypad, "+", cmd::kBudgetEntireMap},
        {"main +", Qt::Key_Plus, Qt::ShiftModifier, "+", 0},
        {"keypad 0", Qt::Key_0, keypad, "0", cmd::kRoutingView},
        {"keypad 0 without NumLock", Qt::Key_Insert, keypad, "", cmd::kRoutingView},
        {"Insert", Qt::Key_Insert, none, "", cmd::kRoutingView},
        {"main 0", Qt::Key_0, none, "0", 0},
        {"keypad 1", Qt::Key_1, keypad, "1", 0},
        {"main 1", Qt::Key_1, none, "1", cmd::kSchemeWhite},
        {"keypad .", Qt::Key_Period, keypad, ".", cmd::kDiagonalCostOnePointFour},
        {"keypad Delete without NumLock", Qt::Key_Delete, keypad, "", cmd::kMapClearPath},
        {"Delete", Qt::Key_Delete, none, "\x7f", cmd::kMapClearPath},
        {"Return", Qt::Key_Return, none, "\r", cmd::kRePath},
        {"keypad Enter", Qt::Key_Enter, keypad, "\r", cmd::kRePath},
        {"Tab", Qt::Key_Tab, none, "\t", cmd::kDrawMode},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "\t", 0},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 0},
        {"Backspace", Qt::Key_Backspace, none, "\b", cmd::kUpdateAndRePath},
        {"Space", Qt::Key_Space, none, " ", cmd::kPause},
        {"Pause", Qt::Key_Pause, none, "", cmd::kPause},
        {"Escape", Qt::Key_Escape, none, "\x1b", cmd::kExit},
        {"h", Qt::Key_H, none, "h", cmd::kAStarHeap},
        {"Shift+H", Qt::Key_H, Qt::ShiftModifier, "H", 0},
        {"Alt+O", Qt::Key_O, Qt::AltModifier, "o", cmd::kOpenMap},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "\x06", cmd::kCtrlFKey},
        {"F8", Qt::Key_F8, none, "", cmd::kPresetF8},
        {"Alt+F8", Qt::Key_F8, Qt::AltModifier, "", cmd::kPresetAltF8},
        {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, "", cmd::kPresetCtrlF5},
        {"Ctrl+Alt+F5", Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier, "", 0},
        {";", Qt::Key_Semicolon, none, ";", cmd::kSimplePythagoras},
        {",", Qt::Key_Comma, none, ",", cmd::kDiagonalCostOne},
        {".", Qt::Key_Period, none, ".", cmd::kDiagonalCostOnePointFour},
        {"`", Qt::Key_QuoteLeft, none, "`", cmd::kGameMode},
        {"'", Qt::Key_Apostrophe, none, "'", cmd::kPresearch},
        {"\\", Qt::Key_Backslash, none, "\\", cmd::kBackslashKey},
        {"Alt+/", Qt::Key_Slash, Qt::AltModifier, "/", cmd::kAbout},
        {"Alt+?", Qt::Key_Question, Qt::AltModifier | Qt::ShiftModifier, "?", cmd::kAbout},
        {"PageUp", Qt::Key_PageUp, none, "", cmd::kPageUpKey},
        {"PageDown", Qt::Key_PageDown, none, "", cmd::kPageDownKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandOf(c.key, c.modifiers, c.text), c.id) << c.what;
    }
}

TEST(QtKeyTranslator, FunctionKeysKeepTheirModifiers) {
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::AltModifier, Qt::ControlModifier,
                                               Qt::ShiftModifier};
    for (int n = 1; n <= 12; ++n) {
        for (const Qt::KeyboardModifiers m : modifiers) {
            const QKeyEvent event(QEvent::KeyPress, Qt::Key_F1 + n - 1, m);
            const KeyStroke stroke = translateKeyEvent(event);
            EXPECT_EQ(stroke.key, functionKey(n)) << n;
            EXPECT_FALSE(stroke.keypad) << n;
            EXPECT_EQ(stroke.alt, m == Qt::AltModifier) << n;
            EXPECT_EQ(stroke.ctrl, m == Qt::ControlModifier) << n;
            EXPECT_EQ(stroke.shift, m == Qt::ShiftModifier) << n;
        }
    }
}

} // namespace
} // namespace wayscout
