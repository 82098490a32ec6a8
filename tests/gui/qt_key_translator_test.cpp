#include <gtest/gtest.h>

#include <QKeyEvent>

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
        {"keypad /", Qt::Key_Slash, keypad, "/", 32802},
        {"main /", Qt::Key_Slash, none, "/", 32923},
        {"keypad -", Qt::Key_Minus, keypad, "-", 32800},
        {"main -", Qt::Key_Minus, none, "-", 0},
        {"keypad *", Qt::Key_Asterisk, keypad, "*", 32803},
        {"keypad +", Qt::Key_Plus, keypad, "+", 32853},
        {"main +", Qt::Key_Plus, Qt::ShiftModifier, "+", 0},
        {"keypad 0", Qt::Key_0, keypad, "0", 32934},
        {"keypad 0 without NumLock", Qt::Key_Insert, keypad, "", 32934},
        {"Insert", Qt::Key_Insert, none, "", 32934},
        {"main 0", Qt::Key_0, none, "0", 0},
        {"keypad 1", Qt::Key_1, keypad, "1", 0},
        {"main 1", Qt::Key_1, none, "1", 32816},
        {"keypad .", Qt::Key_Period, keypad, ".", 32842},
        {"keypad Delete without NumLock", Qt::Key_Delete, keypad, "", 32835},
        {"Delete", Qt::Key_Delete, none, "\x7f", 32835},
        {"Return", Qt::Key_Return, none, "\r", 32882},
        {"keypad Enter", Qt::Key_Enter, keypad, "\r", 32882},
        {"Tab", Qt::Key_Tab, none, "\t", 32849},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "\t", 0},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 0},
        {"Backspace", Qt::Key_Backspace, none, "\b", 32883},
        {"Space", Qt::Key_Space, none, " ", 32824},
        {"Pause", Qt::Key_Pause, none, "", 32824},
        {"Escape", Qt::Key_Escape, none, "\x1b", 105},
        {"h", Qt::Key_H, none, "h", 32914},
        {"Shift+H", Qt::Key_H, Qt::ShiftModifier, "H", 0},
        {"Alt+O", Qt::Key_O, Qt::AltModifier, "o", 32830},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "\x06", 32867},
        {"F8", Qt::Key_F8, none, "", 32876},
        {"Alt+F8", Qt::Key_F8, Qt::AltModifier, "", 32904},
        {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, "", 32913},
        {"Ctrl+Alt+F5", Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier, "", 0},
        {";", Qt::Key_Semicolon, none, ";", 32807},
        {",", Qt::Key_Comma, none, ",", 32841},
        {".", Qt::Key_Period, none, ".", 32842},
        {"`", Qt::Key_QuoteLeft, none, "`", 32894},
        {"'", Qt::Key_Apostrophe, none, "'", 32922},
        {"\\", Qt::Key_Backslash, none, "\\", 32880},
        {"Alt+/", Qt::Key_Slash, Qt::AltModifier, "/", 104},
        {"Alt+?", Qt::Key_Question, Qt::AltModifier | Qt::ShiftModifier, "?", 104},
        {"PageUp", Qt::Key_PageUp, none, "", 32892},
        {"PageDown", Qt::Key_PageDown, none, "", 32893},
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
